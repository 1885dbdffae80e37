/*
 * Moves the hero and keeps his figure, cart and direction marks in step with the walk. Each frame
 * Update reads the stick, walks, passes the walking state to the animators and then, if
 * auto-attack is allowed, may swing. The walking state is chr_movestats in the shared world stats:
 * 1 means left and 2 right, and both the animators and the marks read it from there. Component
 * references are taken in Awake, except for the cart's animator, which depends on the world and is
 * taken in cart_set.
 */
#include "game/field/player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/component_of.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/chr_joystick.hpp"
#include "game/field/player_stats.hpp"
#include "game/ui/travel_fade.hpp"

namespace game {

ENG_DESCRIBE(player, eng::Component) {
    t.field("spot_stats", &player::spot_stats);
    t.field("spot_object", &player::spot_object);
    t.field("rb2d", &player::rb2d);
    t.field("objectScale", &player::objectScale);
    t.field("anim", &player::anim);
    t.field("anim_cart", &player::anim_cart);
    t.field("anim_trash", &player::anim_trash);
    t.field("talk_com", &player::talk_com);
    t.field("player_object_one", &player::player_object_one);
    t.field("player_object", &player::player_object);
    t.field("atk_object", &player::atk_object);
    t.field("atk_spot", &player::atk_spot);
    t.field("trush_object", &player::trush_object);
    t.field("cart_object", &player::cart_object);
    t.field("coll_num", &player::coll_num);
    t.field("coll", &player::coll);
    t.field("btn_move", &player::btn_move);
    t.field("btn_move_downimg", &player::btn_move_downimg);
    t.field("frame_talk", &player::frame_talk);
    t.field("sprite_talk", &player::sprite_talk);
    t.field("talk", &player::talk);
    t.field("joystick", &player::joystick);
    t.field("movevector", &player::movevector);
    t.field("playerState", &player::playerState);
    t.field("canAutoPlay", &player::canAutoPlay);
    t.field("cantempAutoPlay", &player::cantempAutoPlay);
    t.field("m_goAutoPlayHint", &player::m_goAutoPlayHint);
    t.field("screen_fade", &player::screen_fade);
    t.op("move_spot", &player::move_spot);
    t.op("cart_set", &player::cart_set);
    t.op("SetPlayerAutoAttack", &player::SetPlayerAutoAttack);
    t.op("SetCanTempAutoPlay", &player::SetCanTempAutoPlay);
    t.op("StopAutoAttack", &player::StopAutoAttack);
    t.op("StartAttack", &player::StartAttack);
    t.op("ReleaseAttack", &player::ReleaseAttack);
    t.op("attack", &player::attack);
    t.op("atk_active", &player::atk_active);
    t.op("check_move_btn", &player::check_move_btn);
}

namespace {

constexpr float fever_speed = 0.25f;
constexpr size_t speed_skill = 2;
constexpr double auto_attack_check_delay = 0.1;  // the pocket is loaded by then

}  // namespace

// speed_down scales the whole sum, fever and items included. With player_speed 1, fever on,
// itemeffect_speed 0.1 and speedlevelplus 0.05 at level 3, the sum is 1 + 0.25 + 0.1 + 0.15 = 1.5;
// a speed_down of 0.5 makes that 0.75.
float walk_speed(const player_stats& stats, bool fever) {
    const float base = stats.player_speed + (fever ? fever_speed : 0.0f);
    const float skill =
        stats.speedlevelplus * static_cast<float>(stats.player_arr[speed_skill].player_skilllevel);
    return stats.speed_down * (base + stats.itemeffect_speed + skill);
}

void player::Awake() {
    rb2d = eng::component_of<eng::Rigidbody2D>(player_object_one);
    anim = eng::component_of<eng::Animator>(player_object);
    anim_trash = eng::component_of<eng::Animator>(trush_object);
    talk_com = eng::component_of<eng::SpriteRenderer>(sprite_talk);
}

// The registry is published at creation too, so what reads the world waits for Start.
void player::Start() {
    cart_set();
    StartCoroutine("check_auto_attack_soon", check_auto_attack_soon());
}

eng::Routine player::check_auto_attack_soon() {
    co_await eng::wait(auto_attack_check_delay);
    SetPlayerAutoAttack();
}

// Reads use_cart at the moment of the call, so it has to be called again for anim_cart to follow
// another cart. With an incomplete registry or an index outside cart_object, the previous animator
// stays.
void player::cart_set() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const world_stats* world = r.world.get();
    if (world->use_cart < 0 || static_cast<size_t>(world->use_cart) >= cart_object.size()) return;
    anim_cart = eng::component_of<eng::Animator>(cart_object[static_cast<size_t>(world->use_cart)]);
}

void player::Update() {
    const float x = joystick ? joystick->Horizontal() : 0.0f;
    // Only the horizontal axis counts; without a joystick it is 0 and he takes no step.
    movevector = {std::clamp(x, -1.0f, 1.0f), 0, 0};
    walk();
    // Comes after walk so that the animators get the direction set in this same frame.
    feed_animators();
    // A step taken in walk has just set playerState to MOVE, so he does not swing by himself while
    // walking. As long as the state stays ATTACK, attack is called every frame.
    if (auto_attack_allowed() && playerState == PLAYERSTATE::ATTACK) {
        attack();
        if (m_goAutoPlayHint) m_goAutoPlayHint->SetActive(true);
    }
}

void player::walk() {
    const Registry& r = registry_.get();
    // While chr_attackstop is not 0 he neither turns nor gets a new speed, but the marks below are
    // still refreshed.
    if (r.complete && r.world->chr_attackstop == 0) {
        // Standing still writes nothing: letting go of the stick or the keys ends the
        // walking look, and the body comes to rest by its own friction.
        if (movevector.x < 0)
            turn_and_walk(*r.world, *r.hero_stats, 1, -1);
        else if (movevector.x > 0)
            turn_and_walk(*r.world, *r.hero_stats, 2, 1);
    }
    check_move_btn();
}

void player::turn_and_walk(world_stats& world, const player_stats& stats, float movestats,
                           float way) {
    world.chr_movestats = movestats;
    // How far the stick is pushed does not matter, only its sign.
    if (rb2d) rb2d->velocity.x = way * walk_speed(stats, world.fever_onoff);
    objectScale = object().localScale;
    // fabs drops the current facing before way sets the new one. With x at -0.8, walking left
    // keeps -0.8; without fabs the sign would flip on every frame.
    objectScale.x = way * std::fabs(objectScale.x);
    object().localScale = objectScale;
    // The bubble rides on him: turned with him, it reads the right way round.
    if (frame_talk) frame_talk->localScale = objectScale;
    // MOVE is written after ReleaseAttack, so it is the state that Update tests later in the
    // frame.
    if (auto_attack_allowed()) {
        ReleaseAttack();
        playerState = PLAYERSTATE::MOVE;
    }
}

void player::feed_animators() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const world_stats* world = r.world.get();
    const float movestats = world->chr_movestats;
    if (anim) anim->SetFloat("movestats", movestats);
    if (anim_cart) anim_cart->SetFloat("movestats_cart", movestats);
    if (anim_trash) {
        anim_trash->SetFloat("trash_stauts", world->trash_stauts);
        anim_trash->SetFloat("movestats", movestats);
    }
}

void player::check_move_btn() {
    const Registry& r = registry_.get();
    // Without a complete registry the state counts as 0, which puts both marks at rest.
    const float movestats = r.complete ? r.world->chr_movestats : 0;
    show_button(left_mark, movestats == 1 ? left_lit : left_at_rest);
    show_button(right_mark, movestats == 2 ? right_lit : right_at_rest);
}

// An index past the end of either list, or a button without an Image, changes nothing, so a scene
// may leave marks out.
void player::show_button(size_t button, size_t look) {
    if (button >= btn_move.size() || look >= btn_move_downimg.size()) return;
    if (auto* image = eng::component_of<eng::Image>(btn_move[button]))
        image->sprite = btn_move_downimg[look];
}

}  // namespace game
