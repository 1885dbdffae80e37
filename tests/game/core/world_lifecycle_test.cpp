// The world's per-frame camera, the screen-shape layout, the first-run branch, and the
// saves and loads around pausing, resuming and quitting.

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_script.hpp"
#include "game/core/screen_layout.hpp"
#include "game/field/player.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Goes through the registry and not through a GameRun, so it needs a loaded main scene whose
// _player is set. The reference belongs to that scene: fetch it again after each load and do not
// keep it across runs.
eng::Object& hero_object() {
    return h::script->_player->object();
}

TEST(CameraOffset, FollowsTheScreensWidthToHeightRatio) {
    struct Case {
        eng::ScreenSize screen;
        float offset;
    };
    // The first four rows sit on both sides of the two steps in width / height: 1.39 gives 0.32
    // but 1.40 already gives 0.28, and 1.61 still gives 0.28 but 1.62 gives 0.18. The rest are
    // common shapes: 1024x768 is 1.33, and an upright 1080x2160 is 0.5, so it falls in the lowest
    // band.
    const Case cases[] = {
        {{1390, 1000}, 0.32f}, {{1400, 1000}, 0.28f}, {{1610, 1000}, 0.28f}, {{1620, 1000}, 0.18f},
        {{1024, 768}, 0.32f},  {{1920, 1080}, 0.18f}, {{1080, 2160}, 0.32f}, {{2560, 1080}, 0.18f},
    };
    for (const Case& c : cases) {
        test::GameRun run(c.screen);
        run.load_main();
        // Along home's floor, where he starts, away from the camera's first place. His body
        // settles on the floor over the first frames, so each frame has its own height.
        eng::Object& hero = hero_object();
        // Taken before any frame runs, as a local height, and compared below with the world
        // height. That works only while the hero's parents add no height of their own.
        const float standing = hero.localPosition.y;
        hero.localPosition.x = 12.5f;
        for (int frame = 1; frame <= 3; ++frame) {
            run.frames(1);
            const eng::Vec3 at = hero.position();
            ASSERT_NEAR(at.y, standing, 0.02f) << "the floor holds him";
            const eng::Vec3 cam = run.world().cam->position();
            EXPECT_FLOAT_EQ(cam.x, 12.5f) << c.screen.width << "x" << c.screen.height;
            // Compared with the height of this same frame, not with the standing height. A camera
            // that read the hero before his body moved would be off by that frame's settling.
            EXPECT_FLOAT_EQ(cam.y, at.y + c.offset)
                << c.screen.width << "x" << c.screen.height << ", frame " << frame;
            EXPECT_FLOAT_EQ(cam.z, 0);
        }
    }
}

TEST(CameraOffset, StaysPutInsideACameraLimitZone) {
    test::GameRun run;
    run.start();
    const eng::Vec3 before = run.world().cam->position();
    // Any movement of the camera during the next three frames would show, because the hero is now
    // 4 units away from the place it was following.
    run.world().cameralimit_stats = 1;
    hero_object().localPosition.x += 4;
    run.frames(3);
    EXPECT_FLOAT_EQ(run.world().cam->position().x, before.x);
    run.world().cameralimit_stats = 0;
    // One frame has to be enough to close the whole gap of 4 units: the camera goes straight to
    // the hero's x and does not glide there.
    run.frames(1);
    EXPECT_FLOAT_EQ(run.world().cam->position().x, hero_object().position().x);
}

TEST(TallScreen, CountsByIntegerDivisionEitherWay) {
    struct Case {
        int width, height;
        bool tall;
    };
    // The longer side over the shorter one, with the fraction dropped, must reach 2. So 2160 /
    // 1080 = 2 is tall either way round, 2000 / 1080 = 1 is not, and 1999 / 1000 = 1 just misses
    // what 2000 / 1000 reaches. The zero width must give false without being used as a divisor.
    const Case cases[] = {
        {1080, 2160, true},  {2160, 1080, true}, {1080, 2000, false}, {1920, 1080, false},
        {1999, 1000, false}, {2000, 1000, true}, {1000, 1000, false}, {0, 1080, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_tall_screen(c.width, c.height), c.tall) << c.width << "x" << c.height;
}

TEST(TallScreen, MovesTheHudButtonsAtStartUp) {
    struct Case {
        eng::ScreenSize screen;
        bool tall;
    };
    for (const Case c :
         {Case{{1080, 2160}, true}, Case{{2160, 1080}, true}, Case{{1080, 2000}, false}}) {
        test::GameRun run(c.screen);
        run.load_main();
        eng::Scene& scene = *run.engine().scene();
        world_stats& w = run.world();
        w.watchadbtn.clear();  // three plain objects, moved by their local positions
        for (const char* name : {"fever_ad", "auto_ad", "free_coins"})
            w.watchadbtn.push_back(&scene.CreateObject(name));
        w.firFrame = &scene.CreateObject("firFrame");
        w.christmasGift = &scene.CreateObject("christmasGift");
        // The diary button is the scene's own: a widget, moved by its anchored position.
        ASSERT_EQ(w.btnTujian.get(), scene.Find("/HUD/Menu/Diary"));
        auto& diary = *w.btnTujian->GetComponent<eng::RectTransform>();
        // The widget has a place of its own in the scene, so the shift is checked against this
        // starting value and not against 0.
        const eng::Vec2 diary_at = diary.anchoredPosition;
        run.frames(1);
        const float down = c.tall ? -16 : 0;
        EXPECT_FLOAT_EQ(w.watchadbtn[0]->localPosition.y, down);
        EXPECT_FLOAT_EQ(w.watchadbtn[1]->localPosition.y, down);
        // The third button carries a fixed 6 down on top of the tall-screen shift: -16 - 6 = -22
        // on a tall screen, and 0 - 6 = -6 on the others.
        EXPECT_FLOAT_EQ(w.watchadbtn[2]->localPosition.y, down - 6);  // on every screen
        EXPECT_FLOAT_EQ(w.firFrame->localPosition.y, down);
        EXPECT_FLOAT_EQ(diary.anchoredPosition.y, diary_at.y + down);
        EXPECT_FLOAT_EQ(diary.anchoredPosition.x, diary_at.x);
        // The gift goes the other way from the rest: 3 up on a tall screen.
        EXPECT_FLOAT_EQ(w.christmasGift->localPosition.y, c.tall ? 3 : 0);
    }
}

TEST(TallScreen, AShortButtonListIsLeftAlone) {
    test::GameRun run({1080, 2160});
    run.load_main();
    // With one element there is no second or third button to move. The layout must check the
    // list's length before it uses an index, and still shift the one that is there.
    run.world().watchadbtn = {&run.engine().scene()->CreateObject("only_one")};
    run.finish_start_up();
    EXPECT_FLOAT_EQ(run.world().watchadbtn[0]->localPosition.y, -16);
}

TEST(SeasonalGift, StaysHiddenOnceTaken) {
    for (const int32_t taken : {0, 1}) {
        test::GameRun run;
        SaveStore store = run.store();
        store.set(keys::get_newyear_gift, taken);
        store.save();
        // The world reads it at creation, so the button must exist before the scene wakes.
        run.load_main();
        eng::Object& gift = run.engine().scene()->CreateObject("christmasGift");
        run.world().christmasGift = &gift;
        // The field got its object only after load_main, so Awake is called directly to let the
        // world read the stored flag with the button in place.
        run.world().Awake();
        EXPECT_EQ(gift.active_self(), taken == 0);
    }
}

TEST(FirstRun, TheWelcomeAndTheRepairFlagsFollowTheTutorialsProgress) {
    struct Case {
        int32_t first_time;
        const char* stored_step;
        int32_t step;  // after the start-up's check, which walks past the three done steps
        // False in every row: a stored step of 3 or 8 does not raise it. The next test shows what
        // does, a step already held by the singleton when the scene starts.
        bool skip_last;
        std::array<int32_t, 3> flags;
        bool welcome;  // screen 36
    };
    // The first two rows both end at step 3, because the three stored 1s carry the check past
    // steps 0, 1 and 2. Only the first shows the welcome, so that choice follows the stored step
    // and not the one the check reaches. In the last row first_time turns the stored repair flags
    // 1,0,0 into 1,1,1.
    const Case cases[] = {
        {0, "0", 3, false, {1, 0, 0}, true},   // a first start
        {0, "3", 3, false, {1, 0, 0}, false},  // under way, not finished
        {1, "8", 8, false, {1, 1, 1}, false},  // finished: every machine works
    };
    for (const Case& c : cases) {
        test::GameRun run;
        SaveStore store = run.store();
        store.set_text(keys::On_tutorial_v2, c.stored_step);
        store.set_text(keys::Repair_machine, "1,0,0");
        store.set_text(keys::Tuto_completed, "1,1,1,0,0,0,0,0");
        store.save();
        singletone::Instance().first_time = c.first_time;
        run.start();
        EXPECT_EQ(singletone::Instance().On_tutorial, c.step);
        EXPECT_EQ(run.tutorial().shouldSkipLastTut, c.skip_last);
        EXPECT_EQ(run.tutorial().repair_machine, c.flags);
        EXPECT_EQ(run.tutorial().tutorial_arr[2].tuto_completed, 1);
        EXPECT_EQ(run.tutorial().tutorial_arr[3].tuto_completed, 0);
        EXPECT_EQ(run.world().ui_arr.at(36)->active_self(), c.welcome) << c.stored_step;
    }
}

TEST(FirstRun, ATutorialUnderWayWhenTheSceneStartsSkipsItsLastScreen) {
    test::GameRun run;
    singletone::Instance().On_tutorial = 5;  // as the title scene loaded it
    run.start();
    // The flag has to be decided from the 5 before the store's step replaces it. Afterwards the
    // singleton holds 0, and nothing would tell that a tutorial was under way.
    EXPECT_TRUE(run.tutorial().shouldSkipLastTut);
    EXPECT_EQ(singletone::Instance().On_tutorial, 0);  // read again from the store
}

TEST(BackKey, IsLeftToTheScreensOffThePhone) {
    test::GameRun run;
    run.start();
    // Marks the present end of the trace, so calls made during the start-up are not counted.
    const int64_t since = run.engine().trace().next();
    run.engine().input().press_back();
    run.frames(1);
    // The screens take it (closing one asks for a haptic buzz); the host is never asked to quit.
    for (const auto& call : run.engine().trace().of_kind("native", since))
        EXPECT_NE(call["call"], "QuitGame");
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    // Sets the clock outright from a running sum, so repeated calls add up. It runs no frames: the
    // game sees one jump and no ticks in between.
    void later(int64_t seconds) {
        clock_seconds += seconds;
        run.set_clock(eng::from_seconds(clock_seconds));
    }
    test::GameRun run;
    int64_t clock_seconds = eng::to_seconds(test::default_clock);
};

TEST_F(Lifecycle, GoingToTheBackgroundStoresTheMomentAndTheCondition) {
    world_stats& w = run.world();
    w.player_HP = 77.5f;
    w.zombie_change_ing = 1;
    w.zombie_change_time = 42;
    w.savings = 12345;
    later(90);
    // The pause alone must do the storing, since no save is called and no frame runs after the
    // values are set.
    run.engine().set_paused(true);
    SaveStore store = run.store();
    EXPECT_EQ(store.long_integer(keys::Last_playtime_GM),
              test::since_2017(test::default_clock) + 90);
    EXPECT_EQ(singletone::Instance().Lastplaytime, test::since_2017(test::default_clock) + 90);
    EXPECT_EQ(store.text(keys::Player_HP), "77.5");
    EXPECT_EQ(store.text(keys::Zombie_changing), "1");
    EXPECT_EQ(store.text(keys::Zombie_changing_time), "42");
    EXPECT_EQ(store.text(keys::Savings), "12345");
}

TEST_F(Lifecycle, ComingBackCreditsTheTimeAway) {
    world_stats& w = run.world();
    w.player_HP = 40;
    w.generator = 100;
    w.zombie_change_ing = 1;
    w.zombie_change_time = 100;
    w.zombie_change_group = 2;
    w.zombie_stats = {7, 0};
    run.engine().set_paused(true);
    // The clock must move between the pause and the resume, because the time away is counted from
    // the moment the pause stored.
    later(50);
    run.engine().set_paused(false);
    EXPECT_EQ(w.Interval, 50);
    // One point for each second away: 40 + 50 = 90. The generator gains the same 50, and the
    // change's count-down loses it, 100 - 50 = 50. As it has not run out, the zombie's state below
    // stays 7.
    EXPECT_FLOAT_EQ(w.player_HP, 90);  // at home
    EXPECT_FLOAT_EQ(w.generator, 150);
    EXPECT_EQ(w.zombie_change_time, 50);
    EXPECT_EQ(w.zombie_stats[0], 7);
}

TEST_F(Lifecycle, ComingBackReloadsTheMoneyAndTheDayFromTheStore) {
    SaveStore store = run.store();
    run.engine().set_paused(true);
    // Written after the pause has done its own saving, so the resume must take these values over
    // the ones in memory. Four thousand million does not fit in 32 bits, so the coins must be read
    // as a 64-bit number.
    store.set(keys::PlayerGold, int64_t{4'000'000'000});
    store.set(keys::Day, 9);
    store.save();
    run.engine().set_paused(false);
    EXPECT_EQ(run.world().gold, 4'000'000'000);
    EXPECT_EQ(run.world().day, 9);
}

TEST_F(Lifecycle, QuittingRunsTheSameSequence) {
    run.world().player_HP = 12.25f;
    later(5);
    // No pause comes first: quitting has to store the moment and the condition by itself.
    run.engine().quit();
    EXPECT_EQ(run.store().long_integer(keys::Last_playtime_GM),
              test::since_2017(test::default_clock) + 5);
    EXPECT_EQ(run.store().text(keys::Player_HP), "12.25");
}

TEST(LifecycleBeforeStartUp, APauseBeforeTheLoadsKeepsTheStoredGame) {
    test::GameRun run;
    SaveStore store = run.store();
    store.set_text(keys::Player_HP, "55");
    store.set_text(keys::Savings, "999");
    store.save();
    run.load_main();
    run.engine().set_paused(true);  // before the first frame: nothing loaded yet
    // The world still holds its unloaded values here. Saving them would overwrite the stored 55
    // and 999, so the pause must hold them back and store just the moment.
    EXPECT_EQ(run.store().text(keys::Player_HP), "55");
    EXPECT_EQ(run.store().text(keys::Savings), "999");
    EXPECT_GT(run.store().long_integer(keys::Last_playtime_GM), 0);
}

TEST(LifecycleBeforeStartUp, TimeAwayBeforeTheLoadsIsCreditedOnce) {
    test::GameRun run;
    SaveStore store = run.store();
    store.set_text(keys::Player_HP, "20");
    store.save();
    run.load_main();
    run.engine().set_paused(true);
    run.set_clock(eng::from_seconds(eng::to_seconds(test::default_clock) + 100));
    run.engine().set_paused(false);
    run.finish_start_up();
    EXPECT_EQ(run.world().Interval, 100);
    // The stored 20 plus the 100 seconds away. The start-up's load must neither drop the time
    // measured around the pause nor add it a second time.
    EXPECT_FLOAT_EQ(run.world().player_HP, 120);
}

}  // namespace
}  // namespace game
