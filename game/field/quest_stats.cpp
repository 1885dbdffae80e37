#include "game/field/quest_stats.hpp"

#include "engine/core/object.hpp"
#include "game/core/save_store.hpp"
#include "game/core/table_columns.hpp"

namespace game {

ENG_DESCRIBE(quest, void) {
    t.field("stats", &quest::stats);
    t.field("achievement_ing", &quest::achievement_ing);
    t.field("achievement", &quest::achievement);
    t.field("gage", &quest::gage);
    t.field("text_ing", &quest::text_ing);
    t.field("button", &quest::button);
    t.field("icon_complete", &quest::icon_complete);
    t.field("icon_reward", &quest::icon_reward);
    t.field("icon_good", &quest::icon_good);
}

ENG_DESCRIBE(quest_sub, void) {
    t.field("level", &quest_sub::level);
    t.field("now", &quest_sub::now);
    t.field("max", &quest_sub::max);
    t.field("reward_type", &quest_sub::reward_type);
    t.field("reward", &quest_sub::reward);
    t.field("reward_per_level", &quest_sub::reward_per_level);
    t.field("gage", &quest_sub::gage);
    t.field("text_gage", &quest_sub::text_gage);
    t.field("text_level", &quest_sub::text_level);
    t.field("icon_alarm", &quest_sub::icon_alarm);
    t.field("text_reward", &quest_sub::text_reward);
}

ENG_DESCRIBE(quest_stats, eng::Component) {
    t.field("quest_arr", &quest_stats::quest_arr);
    t.field("quest_sub_arr", &quest_stats::quest_sub_arr);
    t.op("Save_questdata_sub", &quest_stats::Save_questdata_sub);
}

void quest_stats::Save_questdata_sub() {
    SaveStore store(engine());
    store.set(keys::Quest_sub_now, column(quest_sub_arr, &quest_sub::now));
    store.set(keys::Quest_sub_level, column(quest_sub_arr, &quest_sub::level));
    store.save();
}

}  // namespace game
