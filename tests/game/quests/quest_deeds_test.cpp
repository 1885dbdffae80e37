// The quest counters that the field's deeds move, each done as the player does it: a swing
// of the action button at a real pile, safe or monster. Every counter moves by exactly one
// and only the counters of that deed move; each is saved as it moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/game/field/field_support.hpp"

namespace game::test {
namespace {

class QuestDeeds : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        world().time_onoff = false;
        run.frames(40);
    }
    void swing_at(const std::string& path) {
        at(path).SetActive(true);
        stand_at_x(at(path).position().x - 1.35f);
        run.engine().random().queue({29});
        press_action();
        run.frames(1);
        release_action();
        run.frames(10);
    }
};

TEST_F(QuestDeeds, EachDeedMovesItsCounters) {
    struct Deed {
        const char* what;
        std::string target;
        bool breaks;
        std::vector<int32_t> once;  ///< one-time quests that move by 1
        int32_t repeat;             ///< the repeatable quest that moves by 1, or -1
        bool levels_up = false;     ///< the break finds the hero one step short of a level
    };
    const Deed deeds[] = {
        {"a hit on pile 19", "/Town/Area00/Field/pile_19_0", false, {0}, -1},
        {"pile 19 broken", "/Town/Area00/Field/pile_19_0", true, {0, 28, 5}, 1},
        {"pile 6 broken", "/Town/Area00/Field/pile_06_3", true, {0, 28}, 3},
        {"pile 41 broken", "/Town/Area02/Field/pile_41_4", true, {0, 28, 6}, 7},
        {"a safe opened", "/Town/Area01/Field/safe_0", true, {0, 28, 23}, -1},
        {"a hit on a monster", "/Town/Area05/Field/monster_43_0", false, {0}, -1},
        {"the fever monster killed", "/Town/Area01/Field/monster_44_0", true, {0, 28, 16}, -1},
        {"a break that levels the hero up",
         "/Town/Area00/Field/pile_19_0",
         true,
         {0, 28, 5, 19},
         1,
         true},
    };
    for (const Deed& d : deeds) {
        run.restart();
        world().time_onoff = false;
        world().ui_clear();
        run.frames(40);
        run.hero().player_atk = d.breaks ? 1000000 : 1;
        // Far from the next level, unless the deed is the level-up itself.
        run.hero().player_level = d.levels_up ? 1 : 1000;
        run.hero().player_exp = d.levels_up ? run.hero().exp_to_level() - 0.01f : 0;
        std::array<int32_t, 30> once{};
        std::array<int32_t, 24> repeat{};
        for (size_t i = 0; i < once.size(); ++i)
            once[i] = run.quests().quest_arr[i].achievement_ing;
        for (size_t i = 0; i < repeat.size(); ++i) repeat[i] = run.quests().quest_sub_arr[i].now;
        swing_at(d.target);
        ASSERT_EQ(at(d.target).active_self(), !d.breaks) << d.what;
        for (int32_t i = 0; i < 30; ++i) {
            const bool moves = std::find(d.once.begin(), d.once.end(), i) != d.once.end();
            EXPECT_EQ(run.quests().quest_arr[i].achievement_ing, once[i] + (moves ? 1 : 0))
                << d.what << ": quest " << i;
        }
        for (int32_t i = 0; i < 24; ++i)
            EXPECT_EQ(run.quests().quest_sub_arr[i].now, repeat[i] + (i == d.repeat ? 1 : 0))
                << d.what << ": repeatable quest " << i;
        run.restart();
        for (int32_t q : d.once)
            EXPECT_EQ(run.quests().quest_arr[q].achievement_ing, once[q] + 1) << d.what << " saved";
        if (d.repeat >= 0) {
            EXPECT_EQ(run.quests().quest_sub_arr[d.repeat].now, repeat[d.repeat] + 1) << d.what;
        }
    }
}

}  // namespace
}  // namespace game::test
