#pragma once
// The encounter battle, a tapping mini-game on screen 24: every punch fills the gauge by
// 0.05 and hits harder the fuller it is, while the gauge drains on its own every 0.033 s.
// The battle is won when the enemy's hit points are used up and lost when the hero
// collapses or the day ends away from shelter. Nothing of a battle is saved.

#include <array>
#include <cstdint>

#include "engine/anim/state_behaviour.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/routine/routine.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace game {

class battle_script : public eng::Component {
    ENG_COMPONENT(battle_script)
public:
    /// 0 the hero's (filled by the health check), 1 the enemy's.
    std::array<eng::Ref<eng::Image>, 2> bttale_hp_bar{};
    std::array<eng::Ref<eng::Text>, 2> battle_hp_text{};
    std::array<eng::Ref<eng::Text>, 2> battle_lv_text{};  ///< 0 the hero's level, 1 the enemy's
    eng::Ref<eng::Image> bttale_punch_gage;
    float punch_stats = 0;
    int32_t enermy_hp_now = 0;
    int32_t enermy_num = 0;  ///< index into all_stats.enermy_arr
    bool battle_onoff = false;
    eng::Ref<eng::Object> enermy_face_object;  ///< the enemy's face in the encounter alert
    float battle_gage_decrement = 0;

    /// Opens the battle screen against enermy_num.
    void battle_start();
    /// 1 won (coins or one diamond), 0 lost (nothing).
    void battle_end(int32_t v);
    /// The punch button.
    void btn_battle_attack();
    /// The punch button goes down (a punch) or up; with the hold-to-punch setting on, a
    /// held button goes on punching 8 times a second.
    void btn_battle_hold(bool pressed);
    void check_battle_stats();
    /// Every 0.033 s: the win, else the gauge draining.
    eng::Routine battle();

    void Update() override;

    /// Damage of a punch that leaves the gauge at p.
    static int32_t punch_damage(float p, bool bat);

private:
    bool held_ = false;
    double hold_next_ = 0;  ///< game time of the next held tap
    RegistryLink registry_{"battle_script", {Entry::world, Entry::tables, Entry::hero_stats}};
};

/// On the exit of the hero's swing state: frees the swing lock while the clock runs.
class attack_endevent : public eng::StateBehaviour {
    ENG_COMPONENT(attack_endevent)
public:
    void OnStateExit(eng::Animator& animator) override;

private:
    RegistryLink registry_{"attack_endevent", {Entry::world}};
};

/// On the exit of the encounter alert: the battle begins.
class battle_start : public eng::StateBehaviour {
    ENG_COMPONENT(battle_start)
public:
    void OnStateExit(eng::Animator& animator) override;

private:
    RegistryLink registry_{"battle_start", {Entry::battle}};
};

}  // namespace game
