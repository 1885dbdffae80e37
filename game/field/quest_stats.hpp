#pragma once
// The 30 one-time quests and the 24 repeatable quests, reached as the registry's quests. Other
// code only calls quest_plus and quest_sub_plus; the window's buttons call the rest.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Object;
}

namespace game {

/// One one-time quest (index: the quest number).
struct quest {
    ENG_RECORD(quest)
    int32_t stats = 0;  ///< 0 running, 1 done with the reward waiting, 2 reward taken (saved)
    int32_t achievement_ing = 0;  ///< progress (saved)
    int32_t achievement = 0;      ///< target
    eng::Ref<eng::Object> gage;
    eng::Ref<eng::Object> text_ing;
    eng::Ref<eng::Object> button;
    eng::Ref<eng::Object> icon_complete;
    eng::Ref<eng::Object> icon_reward;
    eng::Ref<eng::Object> icon_good;
};

/// One repeatable quest. Its reward is `reward` + `level` x `reward_per_level` for coins
/// (type 0) and medicine (1), `reward` + the whole part of `level` x 0.1 for diamonds.
struct quest_sub {
    ENG_RECORD(quest_sub)
    int32_t level = 0;  ///< times the reward was taken, 0 to 50 (saved)
    int32_t now = 0;    ///< progress (saved)
    int32_t max = 0;    ///< target
    int32_t reward_type = 0;
    int32_t reward = 0;
    int32_t reward_per_level = 0;
    eng::Ref<eng::Object> gage;
    eng::Ref<eng::Object> text_gage;
    eng::Ref<eng::Object> text_level;
    eng::Ref<eng::Object> icon_alarm;
    eng::Ref<eng::Object> text_reward;
};

/// What a one-time quest pays: diamonds or one pocket item.
struct quest_prize {
    bool item = false;
    int32_t amount = 0;  ///< diamonds, or the item number
};

/// The prize of each one-time quest, by quest number.
quest_prize quest_prize_of(int32_t a);

/// The one-time quest (5 to 9) that breaking junk pile `object_num` advances, or -1.
int32_t pile_quest(int32_t object_num);

class quest_stats : public eng::Component {
    ENG_COMPONENT(quest_stats)
public:
    static constexpr int32_t last_level = 50;

    std::vector<eng::Sprite> button_arr;  ///< [1] the look of a rewarded quest's button
    std::array<quest, 30> quest_arr{};
    eng::Ref<eng::Object> quest_alarm;  ///< the badge on the quest button
    /// [0] the one-time page, [1] the repeatable page, [2] and [3] their tabs' chosen looks.
    std::array<eng::Ref<eng::Object>, 4> tab_arr{};
    std::array<quest_sub, 24> quest_sub_arr{};

    /// Quest `a` advances by `b` while it runs; the one-time quests are saved either way.
    void quest_plus(int32_t a, int32_t b);
    /// Repeatable quest `a` advances by 1, held at its target.
    void quest_sub_plus(int32_t a);
    void check_all_quest();
    void check_quest(int32_t a);
    void check_quest_rewarded(int32_t a);
    void check_quest_sub(int32_t a);
    void check_quest_alarm();
    void btn_quest_reward(int32_t a);
    void btn_quest_sub_reward(int32_t a);
    void tab_quest(int32_t a);
    void quest_dia_reward(int32_t a, int32_t b);
    /// Pocket item `b` into the first empty pocket slot; with none, notice 2 and the reward
    /// stays waiting.
    void quest_item_reward(int32_t a, int32_t b);
    /// What repeatable quest `a` pays next.
    int32_t sub_reward(int32_t a) const;

    /// Writes the repeatable quests' progress and levels and makes them durable.
    void Save_questdata_sub();

private:
    void save();  ///< the world stores the one-time quests

    RegistryLink registry_{"quest_stats", {Entry::world, Entry::slots}};
};

}  // namespace game
