// What happens when one of the hero's trigger contacts begins or ends: the tag of the
// other object decides.

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/image.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player.hpp"
#include "game/field/player_stats.hpp"

namespace game {

namespace {

constexpr float bullet_damage = 10;  // less the defence, at least 1
constexpr float least_bullet_damage = 1;
// The bubble pictures: a block of 12 per language, of which the first 11 are said.
constexpr int32_t sayings = 11;
constexpr int32_t traditional_block = 12, english_block = 24;
// The Chinese pictures are drawn large for this scale; the English ones at their size.
constexpr eng::Vec3 chinese_bubble_scale = {0.3f, 0.3f, 1};
constexpr eng::Vec3 english_bubble_scale = {1, 1, 1};

}  // namespace

void player::OnTriggerEnter2D(eng::Collider2D& other) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats* world = r.world.get();
    const std::string& tag = other.tag();
    if (tag == "cameralimit") world->cameralimit_stats = 1;
    if (tag == "npc" || tag == "spot") {
        zones_.emplace_back(&other);
        take_action_of(*world, other);
    } else if (tag == "bullet") {
        world->effect_damage();
        const float def = r.hero_stats->player_def;
        world->player_HP -= def < bullet_damage ? bullet_damage - def : least_bullet_damage;
        world->check_PlayerhelthData();
    } else if (tag == "NPC_talk") {
        show_bubble();
    }
}

void player::OnTriggerExit2D(eng::Collider2D& other) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats* world = r.world.get();
    const std::string& tag = other.tag();
    if (tag == "cameralimit") {
        world->cameralimit_stats = 0;
    } else if (tag == "NPC_talk") {
        if (frame_talk) frame_talk->SetActive(false);
    } else if (tag != "coin") {
        // Leaving anything else, a pile too, gives back the swing, unless he still stands in
        // a zone with an action of its own.
        std::erase_if(zones_, [&other](const eng::Ref<eng::Collider2D>& zone) {
            return !zone || zone.get() == &other;
        });
        if (zones_.empty())
            set_action(*world, swing);
        else
            take_action_of(*world, *zones_.back());
    }
}

void player::take_action_of(world_stats& world, const eng::Collider2D& zone) {
    if (zone.tag() == "npc")
        meet(world, zone.object().name());
    else
        set_action(world, travel);  // the passage's own spot_icon_script tells where it leads
}

void player::set_action(const world_stats& world, int32_t action) {
    coll = action;
    // How to hold the swing is no help while the button talks or travels.
    if (!world.autoplayhint.empty() && world.autoplayhint[0])
        world.autoplayhint[0]->SetActive(action == swing);
    if (!world.actionbutton_icon) return;
    if (auto* icon = world.actionbutton_icon->GetComponent<eng::Image>())
        icon->sprite = world.action_icon[static_cast<size_t>(action)];
}

void player::meet(world_stats& world, const std::string& name) {
    const talk_target* target = world.talk_target_of(name);
    if (target && singletone::Instance().On_tutorial < target->from_tutorial) {
        set_action(world, swing);  // not open yet: the button stays the swing button
        return;
    }
    set_action(world, open_screen);
    // A name missing from the table keeps the screen of the previous talk target.
    if (!target) return;
    coll_num = target->screen;
    if (target->sub_panel >= 0) world.ui_sub_enter(target->sub_panel);
}

void player::show_bubble() {
    if (frame_talk) frame_talk->SetActive(true);
    eng::Vec3 scale = chinese_bubble_scale;
    int32_t e = engine().random().range(0, sayings);
    const std::string& language = engine().localization().current_language();
    if (language == "Chinese (Traditional)") e += traditional_block;
    if (language == "English") {
        scale = english_bubble_scale;
        e += english_block;
    }
    if (sprite_talk) sprite_talk->localScale = scale;
    if (talk_com && static_cast<size_t>(e) < talk.size())
        talk_com->sprite = talk[static_cast<size_t>(e)];
}

}  // namespace game
