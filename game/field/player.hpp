#pragma once
// The hero: he walks left and right by the stick or the keyboard, turns to face his way,
// and feeds his walk to the animators of his figure, his cart and its junk heap. His
// trigger contacts decide what the action button does (swing, open the screen of whom he
// stands at, or travel through the passage he stands at), show the bystanders' speech
// bubbles and hold the camera in the camera-limit zones.
//
// By topic: player.cpp (creation, every frame, the walk), player_actions.cpp (the action
// button and auto-attack), player_contacts.cpp (contacts), player_travel.cpp (move_spot).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/routine/routine.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Animator;
class Object;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class travel_fade;

class chr_joystick;
class player_stats;
class world_stats;

/// Matters only for auto-attack.
enum class PLAYERSTATE : int32_t { NONE = 0, IDLE = 1, MOVE = 2, ATTACK = 3 };
inline std::vector<std::pair<std::string, int>> enum_names(PLAYERSTATE) {
    return {{"NONE", 0}, {"IDLE", 1}, {"MOVE", 2}, {"ATTACK", 3}};
}

/// Walking speed: speed_down × (player_speed, + 0.25 in fever, + the speed items + the
/// gain per level of skill 2).
float walk_speed(const player_stats& stats, bool fever);

class player : public eng::Component {
    ENG_COMPONENT(player)
public:
    // btn_move: the two direction marks and the action button.
    static constexpr size_t left_mark = 0, right_mark = 1, action_button = 2;
    // btn_move_downimg: each mark at rest and lit, the action button at rest and pressed.
    static constexpr size_t left_at_rest = 0, left_lit = 1, right_at_rest = 2, right_lit = 3,
                            action_at_rest = 4, action_pressed = 5;
    // The action: coll, and the matching action_icon of the world.
    static constexpr int32_t swing = 0, open_screen = 1, travel = 2;

    int32_t spot_stats = 0;  ///< the passage he stands at (index of spot_object); 0 none
    /// Travel destinations by spot number; entry 0 stands for "none".
    std::vector<eng::Ref<eng::Object>> spot_object;
    eng::Ref<eng::Rigidbody2D> rb2d;          ///< taken from player_object_one at creation
    eng::Vec3 objectScale;                    ///< his scale while turning
    eng::Ref<eng::Animator> anim;             ///< his figure, taken from player_object
    eng::Ref<eng::Animator> anim_cart;        ///< the cart in use (cart_set)
    eng::Ref<eng::Animator> anim_trash;       ///< the junk heap, taken from trush_object
    eng::Ref<eng::SpriteRenderer> talk_com;   ///< the bubble's picture, from sprite_talk
    eng::Ref<eng::Object> player_object_one;  ///< his physical body; travel moves it
    eng::Ref<eng::Object> player_object;      ///< carries his figure's animator
    eng::Ref<eng::Object> atk_object;         ///< the swing's hit-box, tagged "attack_col"
    eng::Ref<eng::Object> atk_spot;           ///< the point in front of him where a swing lands
    eng::Ref<eng::Object> trush_object;       ///< the junk heap on the cart
    std::vector<eng::Ref<eng::Object>> cart_object;  ///< one picture per cart record
    int32_t coll_num = 0;  ///< the screen the action button opens while coll is 1
    int32_t coll = 0;      ///< swing, open_screen (coll_num) or travel (spot_stats)
    std::vector<eng::Ref<eng::Object>> btn_move;  ///< see left_mark …
    std::vector<eng::Sprite> btn_move_downimg;    ///< see left_at_rest …
    eng::Ref<eng::Object> frame_talk;             ///< the speech bubble
    eng::Ref<eng::Object> sprite_talk;            ///< its picture
    /// Bubble pictures in three language blocks of 12 (the last of each is never chosen).
    std::vector<eng::Sprite> talk;
    eng::Ref<chr_joystick> joystick;
    eng::Vec3 movevector;  ///< this frame's stick
    PLAYERSTATE playerState = PLAYERSTATE::NONE;
    bool canAutoPlay = false;                ///< the pocket holds the auto-attack item
    bool cantempAutoPlay = false;            ///< an auto-play period runs
    eng::Ref<eng::Object> m_goAutoPlayHint;  ///< shown while he swings by himself
    eng::Ref<travel_fade> screen_fade;       ///< dips the screen as he arrives

    /// Travels to spot `a`; in deep night spot 70 is shut (notice 17).
    void move_spot(int32_t a);
    /// Points anim_cart at the cart in use.
    void cart_set();
    /// canAutoPlay: an occupied pocket slot holds the auto-attack item.
    void SetPlayerAutoAttack();
    void SetCanTempAutoPlay(bool _auto);
    void StopAutoAttack();
    void StartAttack();
    /// The action button's resting look; the held attack ends.
    void ReleaseAttack();
    /// What the action button does when pressed.
    void attack();
    /// Puts the hit-box at the attack point; every swing does.
    void atk_active();
    /// One swing's hit-box: out at the attack point for a moment, anew at every swing.
    void renew_hitbox();
    /// Lights the mark of the way he walks.
    void check_move_btn();

    bool auto_attack_allowed() const { return canAutoPlay || cantempAutoPlay; }
    /// Shows look `look` of btn_move_downimg on btn_move[button].
    void show_button(size_t button, size_t look);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    void walk();
    void turn_and_walk(world_stats& world, const player_stats& stats, float movestats, float way);
    void feed_animators();
    void set_action(const world_stats& world, int32_t action);
    /// The action of a door, a talk target or a passage he stands at.
    void take_action_of(world_stats& world, const eng::Collider2D& zone);
    void meet(world_stats& world, const std::string& name);
    void show_bubble();
    eng::Routine check_auto_attack_soon();
    eng::Routine put_away_hitbox();
    RegistryLink registry_{"player", {Entry::world, Entry::hero_stats, Entry::slots}};

    /// The doors, talk targets and passages he stands in, oldest first. Zones side by side
    /// overlap: leaving one while still inside the next gives the next one's action back.
    std::vector<eng::Ref<eng::Collider2D>> zones_;
};

}  // namespace game
