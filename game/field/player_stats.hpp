#pragma once
// The hero's level, level points, attack bonus and three skills (0 health, 1 attack,
// 2 speed), reached as h::script->_player_stats. For now: the skill table, the saved
// progress, the base figures the scene sets and those the pocket and the load set.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

/// One skill.
struct player_stats_arr {
    ENG_RECORD(player_stats_arr)
    std::string name;               ///< its localization term; not read by the code
    int32_t player_skilllevel = 0;  ///< (saved)
    int32_t max_skilllevel = 0;     ///< the level at which the skill is full
    float player_skillexp = 0;      ///< toward the next level, 0 to under 10 (saved)
    eng::Ref<eng::Object> text_skilllevel;
    eng::Ref<eng::Object> gage_skillexp;  ///< shows a tenth of the experience
    eng::Ref<eng::Object> max;            ///< the mark shown at the full level
};

class player_stats : public eng::Component {
    ENG_COMPONENT(player_stats)
public:
    std::array<player_stats_arr, 3> player_arr{};
    int32_t level_point = 0;     ///< unspent level points (saved)
    int32_t atk_plus_onoff = 0;  ///< 1 while the timed attack bonus runs (saved)
    int32_t atk_plustime = 0;    ///< seconds of attack bonus left (saved)
    int32_t player_level = 1;    ///< (saved)
    float player_exp = 0;        ///< toward the next level (saved)
    // Scene values that no code changes.
    float player_atk = 0;      ///< damage of a hit before skills and gear
    float player_speed = 0;    ///< walking speed before skills and gear
    float atklevelplus = 0;    ///< per level of skill 1
    float hplevelplus = 0;     ///< maximum health per level of skill 0
    float speedlevelplus = 0;  ///< per level of skill 2
    // Set by the pocket's refresh and the weight check.
    float player_def = 0;               ///< the defence items in the pocket
    float itemeffect_speed = 0;         ///< the speed items in the pocket
    float itemeffect_atk = 0;           ///< the attack items in the pocket
    bool itemeffect_exp = false;        ///< an experience item: broken piles give 1.2 times
    bool itemeffect_masic = false;      ///< a magic item: safes give 4 diamonds instead of 2
    bool itemeffect_helth = false;      ///< slower health loss in the field
    bool itemeffect_bat = false;        ///< (battle)
    bool itemeffect_fevertime = false;  ///< (fever)
    float speed_down = 1;               ///< 0.6 while the load outweighs the cart, else 1
    /// The effect sounds by index: 0 notice, 1 damage, 2 level-up and celebration, 3
    /// collapse, 4 money and diamonds, 5 fever, 6 hit, 7 critical hit, 8 break, 10 punch.
    std::vector<eng::AudioClip> sound_effect;

    /// Plays effect sound `a` once at volume 1 on the component's own audio source.
    void effectsound_play(int32_t a);
};

}  // namespace game
