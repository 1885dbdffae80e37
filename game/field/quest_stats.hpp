#pragma once
// The 30 one-time quests and the 24 repeatable quests, reached as h::script->_quest. For
// now: their tables and the save of the repeatable quests' progress.

#include <array>
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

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
    int32_t level = 0;  ///< times the reward was taken (saved)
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

class quest_stats : public eng::Component {
    ENG_COMPONENT(quest_stats)
public:
    std::array<quest, 30> quest_arr{};
    std::array<quest_sub, 24> quest_sub_arr{};

    /// Writes the repeatable quests' progress and levels and makes them durable.
    void Save_questdata_sub();
};

}  // namespace game
