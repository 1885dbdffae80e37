// Notices and effects: the notice line that every refusal and event pops over the game,
// and the one-shot screen effects, each an animator trigger on one of the six effect
// objects, most with a sound.

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/core/component_of.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/battle_script.hpp"
#include "game/field/player.hpp"
#include "game/field/player_stats.hpp"
#include "game/ui/notice_kinds.hpp"
#include "game/ui/notice_place.hpp"
#include "game/ui/term_format.hpp"

namespace game {

namespace {

// Maps requests for notices and effects to animator triggers through this table of member
// pointers, so that a number reaches a separately named field of world_stats. effect_start fills
// those fields from effect_object_arr; a field left null makes its trigger do nothing, while
// sounds, text and events still go out. A notice runs through more steps: the box is triggered,
// the line chosen and written, the box placed, an event emitted, and last the drink button shown
// or hidden. The table's order must match the effect_object numbers.
constexpr std::array<eng::Ref<eng::Animator> world_stats::*, effect_object::count>
    effect_animators = {&world_stats::anim_effect_00, &world_stats::anim_effect_01,
                        &world_stats::anim_effect_02, &world_stats::anim_effect_03,
                        &world_stats::anim_effect_04, &world_stats::anim_effect_05};

/// An encounter meets one of the first enemies.
constexpr int32_t encounter_enemies = 5;

// Indexes the table without a bounds test, so object must lie between 0 and effect_object::count -
// 1. A null animator is passed over and the caller carries on with its sound or text.
void trigger(world_stats& world, int32_t object, const std::string& name) {
    if (eng::Animator* animator = (world.*effect_animators[object]).get())
        animator->SetTrigger(name);
}

// Plays through hero_stats, which takes effect_sound numbers; menu_sound numbers go to sound_play
// instead, so the two sets must not be mixed.
void play_effect_sound(world_stats& world, int32_t a) {
    world.registry().hero_stats->effectsound_play(a);
}

/// Any notice releases the drink button, unless fever, auto-play or the tutorial holds it.
void check_drink_button(world_stats& world) {
    // One true condition is enough to hold the button. The tutorial holds it up to and including
    // home_ticket, and the first later step lets go.
    const bool held = world.IsInFever || world.m_bIsWatchAdFever ||
                      world.registry().hero->canAutoPlay ||
                      singletone::Instance().On_tutorial <= tutorial_step::home_ticket;
    if (!held) {
        world.IsShowDrinkBtn = 1;
        // The save is written only while the stored value is not yet 1, so a run of notices does
        // not write it again each time.
        SaveStore store(world.engine());
        if (store.get(keys::showdrink) != 1) {
            store.set(keys::showdrink, 1);
            store.save();
        }
    }
    // Holding hides the button but leaves IsShowDrinkBtn and the saved key as they were, so a
    // notice during fever does not undo an earlier release.
    if (world.drinkbtn) world.drinkbtn->SetActive(!held);
}

}  // namespace

void world_stats::describe_notices(eng::TypeBuilder<world_stats>& t) {
    t.field("effect_object_arr", &world_stats::effect_object_arr);
    t.field("anim_effect_00", &world_stats::anim_effect_00);
    t.field("anim_effect_01", &world_stats::anim_effect_01);
    t.field("anim_effect_02", &world_stats::anim_effect_02);
    t.field("anim_effect_03", &world_stats::anim_effect_03);
    t.field("anim_effect_04", &world_stats::anim_effect_04);
    t.field("anim_effect_05", &world_stats::anim_effect_05);
    t.field("cookie_animObject", &world_stats::cookie_animObject);
    t.field("cookie_anim", &world_stats::cookie_anim);
    t.field("effect_text", &world_stats::effect_text);
    t.field("drinkbtn", &world_stats::drinkbtn);
    t.op("effect_systemtext", &world_stats::effect_systemtext);
    t.op("effect", &world_stats::effect);
    t.op("effect_damage", &world_stats::effect_damage);
    t.op("effect_battle", &world_stats::effect_battle);
    t.op("effect_refresh", &world_stats::effect_refresh);
    t.op("effect_success", &world_stats::effect_success);
    t.op("effect_level", &world_stats::effect_level);
    t.op("effect_complete", &world_stats::effect_complete);
    t.op("effect_yum", &world_stats::effect_yum);
    t.op("effect_start", &world_stats::effect_start);
}

void world_stats::effect_systemtext(int32_t a) {
    trigger(*this, effect_object::notice_box, "text");
    const eng::Localization& words = engine().localization();
    // Starts from the text on screen, so that a kind without a term can keep it; with no text
    // widget the start is an empty string.
    std::string line = effect_text ? effect_text->text : std::string();
    if (a == notice::new_day) {
        // The new day is the one kind that skips the notice sound. The new-day words fill the
        // format's first place and the padded day its second.
        line = fill_placeholders(words.Get("main_text_date_format"),
                                 {words.Get("effect_newday"), zero_padded(day, 2)});
    } else {
        play_effect_sound(*this, effect_sound::notice);
        // Tested before the general lookup because this kind adds the remaining delay after its
        // words. The term is dereferenced unchecked, so notice::term must keep an entry for
        // ad_delay.
        if (a == notice::ad_delay)
            line = words.Get(*notice::term(a)) + " " + timestring_return(ADdelay);
        else if (const std::optional<std::string_view> term = notice::term(a))
            line = words.Get(*term);
        // Any other kind pops the box with the line it had.
    }
    if (effect_text) effect_text->text = line;
    place_notice(*this);
    // Carries the string built above rather than reading the widget back, so listeners get the
    // line even when effect_text is null.
    engine().emit("notice", {{"value", a}, {"text", line}});
    check_drink_button(*this);
}

// Plays one numbered effect; a number without a case does nothing. Apart from teleport, the cases
// share the general animator and differ by trigger name. Loot has no sound here, and diamonds
// reuse the money sound.
void world_stats::effect(int32_t n) {
    switch (n) {
        case effect::teleport:
            trigger(*this, effect_object::teleport, "teleport");
            sound_play(menu_sound::teleport);
            break;
        case effect::sleep:
            trigger(*this, effect_object::general, "sleep");
            sound_play(menu_sound::sleep);
            break;
        case effect::vaccine:
            trigger(*this, effect_object::general, "vaccine");
            sound_play(menu_sound::vaccine);
            break;
        case effect::loot:
            trigger(*this, effect_object::general, "itemget");
            break;
        case effect::fever:
            trigger(*this, effect_object::general, "fever");
            play_effect_sound(*this, effect_sound::fever);
            break;
        case effect::money:
            trigger(*this, effect_object::general, "money");
            play_effect_sound(*this, effect_sound::money);
            break;
        case effect::diamonds:
            trigger(*this, effect_object::general, "dia");
            play_effect_sound(*this, effect_sound::money);
            break;
        case effect::celebration:
            trigger(*this, effect_object::general, "celebration");
            play_effect_sound(*this, effect_sound::celebration);
            break;
        default:
            break;
    }
}

void world_stats::effect_damage() {
    trigger(*this, effect_object::general, "damage");
    play_effect_sound(*this, effect_sound::damage);
}

void world_stats::effect_battle() {
    battle_script& battle = *registry().battle;
    // The drawn number is stored before the face is looked up and stays stored even if no face can
    // be shown, so the table's size does not limit it.
    battle.enermy_num = registry().hero_stats->randomint(0, encounter_enemies);
    const auto& enemies = registry().tables->enermy_arr;
    // The cast also covers a negative number, which becomes a huge size_t and fails the
    // comparison. Without a face image or a matching table entry the old sprite stays.
    if (auto* face = eng::component_of<eng::Image>(battle.enermy_face_object);
        face && static_cast<size_t>(battle.enermy_num) < enemies.size())
        face->sprite = enemies[battle.enermy_num].enermy_face;
    // Fired last, so the animation starts with the new enemy's face already in place.
    trigger(*this, effect_object::general, "battle");
}

void world_stats::effect_refresh() {
    trigger(*this, effect_object::refresh, "refresh");
}

void world_stats::effect_success() {
    trigger(*this, effect_object::banners, "success");
}

// Uses the same banners animator as success, complete and yum, told apart by trigger name, and
// borrows the celebration sound.
void world_stats::effect_level() {
    trigger(*this, effect_object::banners, "levelup");
    play_effect_sound(*this, effect_sound::celebration);
}

void world_stats::effect_complete() {
    trigger(*this, effect_object::banners, "complete");
}

void world_stats::effect_yum() {
    trigger(*this, effect_object::banners, "yum");
    sound_play(menu_sound::yum);
}

// Has to run before the effects can rely on their animators, and again if effect_object_arr
// changes, since the animators are looked up only here.
void world_stats::effect_start() {
    cookie_anim = eng::component_of<eng::Animator>(cookie_animObject);
    for (size_t i = 0; i < effect_animators.size(); ++i) {
        eng::Object* object = i < effect_object_arr.size() ? effect_object_arr[i].get() : nullptr;
        // Assigns null as well as found animators, so a stale one is not kept. With four entries
        // in effect_object_arr, animators 4 and 5 become null and their triggers do nothing.
        this->*effect_animators[i] = object ? object->GetComponent<eng::Animator>() : nullptr;
    }
}

}  // namespace game
