// What some screens do beyond showing: the settings hide the rating button once rated, the
// diary completes tutorial step 5 and unlocks the way out, the timed reward clears its
// advertisement flag, and closing the hero stats asks for a rating at level 3 only.

#include "engine/ui/button.hpp"
#include "game/core/game_script.hpp"
#include "game/core/ids.hpp"
#include "game/core/singletone.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/tutorial_script.hpp"
#include "game/ui/ui_link.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

using test::ScreensTest;

// Opens and closes screens in a running game and checks what changes besides their visibility. A
// test first puts the store, the tutorial step or a flag into a known state, then calls mark() so
// that the sounds and events it reads come from the step under test. It then enters or exits a
// screen, or clicks a button inside it. Ratings and unlocks go to the settings store, which
// outlives a restart, so TearDown resets the settings and cases that store something run last in
// their loops.
class ScreenExtras : public ScreensTest {
protected:
    void TearDown() override { test::reset_settings(); }
    void rate() {
        SaveStore store = run.store();
        store.set_text(keys::hadRate, "true");
        store.save();
    }
    eng::Object& screen_object(int a) { return *world().ui_arr[a]; }
    // The path starts below the screen's own root object, as in "frame/love_it" for the rating
    // prompt. It is printed when the lookup fails, so a renamed object is easy to trace.
    eng::Button& button(int a, const char* path) {
        eng::Object* o = screen_object(a).Find(path);
        EXPECT_TRUE(o) << path;
        return *o->GetComponent<eng::Button>();
    }
};

// The screen is entered a second time after rate(), because the button is expected to follow the
// stored flag when the settings open.
TEST_F(ScreenExtras, TheSettingsHideTheRatingButtonOnceRated) {
    world().ui_enter(screen::settings);
    EXPECT_TRUE(world().rateSetup->active_self());
    rate();
    world().ui_enter(screen::settings);
    EXPECT_FALSE(world().rateSetup->active_self());
}

TEST_F(ScreenExtras, TheRatingFlagReadsTrueInAnyCaseAndFalseOtherwise) {
    SaveStore store = run.store();
    // The value must be the word "true" with case ignored; "yes" and an empty text count as not
    // rated. No save() runs in between, so hadRate has to see a value that is set but not yet
    // saved.
    for (const auto& [text, rated] : std::vector<std::pair<std::string, bool>>{
             {"true", true}, {"True", true}, {"false", false}, {"yes", false}, {"", false}}) {
        store.set_text(keys::hadRate, text);
        EXPECT_EQ(UI_Link::hadRate(run.engine()), rated) << text;
    }
}

TEST_F(ScreenExtras, ClosingTheHeroStatsAsksForARatingAtLevelThreeOnly) {
    struct Case {
        int level;
        bool rated;
        bool asks;
    };
    // Levels 2 and 4 bracket the one level that asks. The rated case stands last because its flag
    // stays in the store and would silence the prompt for a later unrated case.
    for (const Case& c : {Case{2, false, false}, Case{3, false, true}, Case{4, false, false},
                          Case{3, true, false}}) {
        restart();
        if (c.rated) rate();
        h::script->_player_stats->player_level = c.level;
        world().ui_enter(screen::hero_stats);
        // Marking after the screen is open keeps its opening out of the sounds compared below.
        mark();
        world().ui_exit_with_sound(screen::hero_stats);
        EXPECT_EQ(shown(), c.asks ? std::set<int>{screen::rating_prompt} : std::set<int>{})
            << c.level;
        // Order matters here: the close sound of the hero stats comes before the open sound of the
        // prompt.
        const std::vector<int> played = c.asks
                                            ? std::vector<int>{menu_sound::close, menu_sound::open}
                                            : std::vector<int>{menu_sound::close};
        EXPECT_EQ(sounds("menu"), played) << c.level;
    }
}

TEST_F(ScreenExtras, TheRatingPromptLeadsToTheLinkOrCloses) {
    world().ui_enter(screen::rating_prompt);
    mark();
    button(screen::rating_prompt, "frame/love_it").click();
    EXPECT_EQ(shown(), std::set<int>{screen::rating_link});
    EXPECT_EQ(sounds("menu"), std::vector<int>{menu_sound::open});

    // The link is still open from the first half. Since nothing may be shown after the click,
    // entering the prompt must have closed the link as well.
    world().ui_enter(screen::rating_prompt);
    mark();
    button(screen::rating_prompt, "frame/not_now").click();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(sounds("menu"), std::vector<int>{menu_sound::close});
}

TEST_F(ScreenExtras, TheRatingLinkRecordsTheRatingPaysAndOpensTheStore) {
    const int32_t diamonds = world().dia;
    world().ui_enter(screen::rating_link);
    mark();
    button(screen::rating_link, "frame/rate_now").click();
    EXPECT_TRUE(UI_Link::hadRate(run.engine()));
    // The flag reads true in any case, so the exact stored text is checked separately.
    EXPECT_EQ(run.store().text(keys::hadRate), "true");
    EXPECT_EQ(world().dia, diamonds + 50);
    EXPECT_EQ(run.store().integer(keys::PlayerDia), diamonds + 50);  // saved at once
    ASSERT_EQ(events("url").size(), 1u);
    // The address is compared with the component's own field, so changing the link in the scene
    // needs no change here.
    EXPECT_EQ(events("url")[0]["address"],
              screen_object(screen::rating_link).GetComponent<UI_Link>()->storeURL);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(sounds("menu").empty());  // closed without a sound
}

TEST_F(ScreenExtras, OpeningTheDiaryAtStepFiveUnlocksTheWayOut) {
    for (const int step : {4, 6, 5}) {  // 5 last: the key it stores outlives a restart
        restart();
        singletone::Instance().On_tutorial = step;
        // Locks, exit and alarm start in the state opposite to an unlocked one, so at step 5 each
        // of them has to be switched by the diary; at steps 4 and 6 just the alarm may change.
        world().locks->SetActive(true);
        world().gooutGo->SetActive(false);
        world().new_zombie_alarm->SetActive(true);
        world().ui_enter_with_sound(screen::diary);
        const bool unlocks = step == 5;
        EXPECT_FALSE(world().new_zombie_alarm->active_self()) << step;
        EXPECT_EQ(world().locks->active_self(), !unlocks) << step;
        EXPECT_EQ(world().gooutGo->active_self(), unlocks) << step;
        EXPECT_EQ(run.store().has(keys::unlock), unlocks) << step;
        EXPECT_EQ(h::script->_tuto->tutorial_arr[5].tuto_completed, unlocks ? 1 : 0) << step;
        const auto success = triggers(*world().effect_object_arr[effect_object::banners]);
        EXPECT_EQ(success,
                  unlocks ? std::vector<std::string>{"success"} : std::vector<std::string>{})
            << step;
    }
}

// The plain ui_enter skips the clearing that ui_enter_with_sound does in the test before, so code
// that opens the diary silently keeps the alarm on.
TEST_F(ScreenExtras, OpeningTheDiaryWithoutSoundLeavesItsBadge) {
    world().new_zombie_alarm->SetActive(true);
    world().ui_enter(screen::diary);
    EXPECT_TRUE(world().new_zombie_alarm->active_self());
}

TEST_F(ScreenExtras, ClosingTheTimedRewardWithSoundClearsItsAdvertisementFlag) {
    // The flag belongs to the class and not to one world, so the test sets it itself. The plain
    // exit must leave it set, which also gives the second exit something to clear.
    world_stats::watchBackHomeAd = true;
    world().ui_exit(screen::timed_reward);
    EXPECT_TRUE(world_stats::watchBackHomeAd);
    world().ui_exit_with_sound(screen::timed_reward);
    EXPECT_FALSE(world_stats::watchBackHomeAd);
}

}  // namespace
}  // namespace game
