#pragma once
// The hero's level, level points, attack bonus and three skills (0 health, 1 attack,
// 2 speed), reached as the registry's hero_stats: experience raises a level, which pays 10
// level points; three points buy a skill step, and ten steps' worth of experience a skill
// level. Growth in player_growth.cpp.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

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
    eng::Ref<eng::Text> text_level_point;
    eng::Ref<eng::Text> text_atk_plustime;  ///< the bonus's time left
    eng::Ref<eng::Text> text_player_level;
    eng::Ref<eng::Object> icon_levelup;  ///< the badge shown while a skill step can be paid
    eng::Ref<eng::Image> gage_player_exp;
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
    bool itemeffect_bat = false;        ///< the bat: stronger punches in battle
    bool itemeffect_fevertime = false;  ///< read by nothing
    float speed_down = 1;               ///< 0.6 while the load outweighs the cart, else 1
    /// The effect sounds by index: 0 notice, 1 damage, 2 level-up and celebration, 3
    /// collapse, 4 money and diamonds, 5 fever, 6 hit, 7 critical hit, 8 break, 10 punch.
    std::vector<eng::AudioClip> sound_effect;

    /// Plays effect sound `a` once at volume 1 on the component's own audio source.
    void effectsound_play(int32_t a);

    /// Experience a level needs: 6.6 at level 1, 10.2 at level 2.
    float exp_to_level() const;
    /// At most one level per call; any experience beyond the need is lost.
    void check_player_level();
    void level_up();
    /// A skill step for 3 level points; a full skill ignores the button.
    void btn_stats_up(int32_t a);
    void skilllevel_up(int32_t b);
    /// Redraws the skills and the points, and saves the hero data.
    void check_player_stats();
    void check_icon_levelup();
    /// Ends the attack bonus once its time is used up, else shows the time left.
    void check_atkplus();
    /// Uniform integer from a to b - 1 (a when the range is empty).
    int32_t randomint(int32_t a, int32_t b);
    /// Uniform float from a to b, both included.
    float randomfloat(float a, float b);

private:
    RegistryLink registry_{"player_stats", {Entry::world, Entry::battle, Entry::quests}};
};

}  // namespace game
