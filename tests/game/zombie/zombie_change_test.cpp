// Her change: started by a vaccine, counted down a second at a time with its digits, cut
// short with diamonds, broken off by her death, and resumed after a restart with the time
// away taken off.

#include <string>

#include "engine/core/device_clock.hpp"
#include "engine/text/localization.hpp"
#include "game/ui/notice_kinds.hpp"
#include "tests/game/zombie/zombie_support.hpp"

namespace game::test {
namespace {

using ZombieChange = ZombieGame;

// In zombie_stats the first number is her state: 0 to 5 are the groups a change can end in, 7 is
// changing and 8 is dead. The second is the form within the group.
TEST_F(ZombieChange, AChangeOfKindZeroEndsFiveSecondsLaterInAFormOfGroupZero) {
    start_change(0);
    EXPECT_EQ(world().zombie_stats[0], 7);
    EXPECT_EQ(world().zombie_change_ing, 1);
    EXPECT_TRUE(countdown_shown());
    EXPECT_TRUE(shown(run.tables().zombie_speedup_btn));
    EXPECT_TRUE(shown(run.tables().zombie_color_basic[7])) << "her changing look";
    EXPECT_EQ(run.store().integer(keys::Zombie_changing), 1) << "the change is saved at once";

    // 299 frames, one short of 5 s. Four whole seconds have been counted off by then, which leaves
    // 1, and the next frame ends the change.
    run.frames(5 * 60 - 1);
    EXPECT_EQ(world().zombie_stats[0], 7) << "still changing just before 5 s";
    EXPECT_EQ(world().zombie_change_time, 1);
    run.frames(1);
    EXPECT_EQ(world().zombie_stats[0], 0);
    EXPECT_EQ(world().zombie_change_ing, 0);
    EXPECT_FALSE(countdown_shown());
    EXPECT_FALSE(shown(run.tables().zombie_speedup_btn));
    // The test does not fix which of the 14 forms she gets. It checks the range first, because the
    // number is then used to look up the form and its saved flag.
    const int32_t f = world().zombie_stats[1];
    ASSERT_GE(f, 0);
    ASSERT_LT(f, 14);
    EXPECT_EQ(form(0, f).open, 1);
    EXPECT_TRUE(shown(form(0, f).zombie_object)) << "her new figure at home";
    EXPECT_TRUE(shown(run.tables().zombie_color_basic[0]));
    EXPECT_FALSE(shown(run.tables().zombie_color_basic[7]));
    EXPECT_EQ(run.store().integer(keys::Zombie_changing), 0);
    EXPECT_EQ(run.store().integer(keys::Zombie_stats0), 0);
    EXPECT_EQ(run.store().integer(keys::Zombie_stats1), f);
    EXPECT_EQ(run.store().integers(keys::Zombie0_open, 14)[static_cast<size_t>(f)], 1);
}

TEST_F(ZombieChange, EveryKindTakesItsTimeAndOffersItsPrice) {
    const int32_t seconds_of[] = {5, 60, 200, 300, 600, 30};
    const int32_t price_of[] = {1, 5, 20, 60, 80, 20};
    for (int32_t kind = 0; kind < 6; ++kind) {
        start_change(kind);
        EXPECT_EQ(world().zombie_change_time, seconds_of[kind]) << "kind " << kind;
        EXPECT_EQ(world()._needDia, price_of[kind]) << "kind " << kind;
        EXPECT_EQ(
            object("/Land_buildings/Canvas/ZombieSpeedUp/Text (1)").GetComponent<eng::Text>()->text,
            std::to_string(price_of[kind]));
        // Breaks the change off so that the next kind starts afresh, without waiting out up to 600
        // s.
        world().stop_zombie();
    }
    // A kind without a change keeps the last time and price.
    start_change(2);
    seconds(3);
    world().start_zombie_change(9);
    // Kind 2 started at 200 and three seconds have been counted off. The unknown kind 9 leaves
    // both that 197 and the price of 20 in place.
    EXPECT_EQ(world().zombie_change_time, 197);
    EXPECT_EQ(world()._needDia, 20);
}

TEST_F(ZombieChange, TheDigitPlacesShowTheTimeLeft) {
    start_change(4);
    // Set one above the time wanted, since the digits are drawn when a second is counted off. The
    // 125 that follows is 2 minutes and 5 seconds, shown as 0, 2, 0, 5.
    world().zombie_change_time = 126;
    seconds(1);
    ASSERT_EQ(world().zombie_change_time, 125);
    const char* expected[] = {"hud/num_0", "hud/num_2", "hud/num_0", "hud/num_5"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(run.tables().zombie_waiting_time[i]->GetComponent<eng::Image>()->sprite.name,
                  expected[i])
            << "place " << i;
    EXPECT_EQ(run.store().integer(keys::Zombie_changing_time), 125) << "saved every second";
}

TEST_F(ZombieChange, DiamondsEndTheChangeWithinASecondAtEachPrice) {
    struct Case {
        int32_t kind, seconds, price;
    };
    const Case cases[] = {{0, 5, 1},    {1, 60, 5},   {2, 200, 20},
                          {3, 300, 60}, {4, 600, 80}, {5, 30, 20}};
    // Looked up through the localization instead of written out, so the check does not depend on
    // the wording or the language.
    const std::string too_few = run.engine().localization().Get(*notice::term(notice::diamond));
    for (const Case& c : cases) {
        start_change(c.kind);
        // One diamond short, the closest case that must be refused. Money and time stay as they
        // were and the notice appears.
        world().dia = c.price - 1;
        // Emptied first, so a notice left from an earlier kind can't pass for this one.
        world().effect_text->text.clear();
        world().UseDiaToStopZombie();
        EXPECT_EQ(world().dia, c.price - 1) << "too few for kind " << c.kind;
        EXPECT_EQ(world().zombie_change_time, c.seconds) << "kind " << c.kind;
        EXPECT_EQ(world().effect_text->text, too_few);
        world().dia = c.price;
        world().UseDiaToStopZombie();
        EXPECT_EQ(world().dia, 0) << "kind " << c.kind;
        EXPECT_EQ(run.store().integer(keys::PlayerDia), 0) << "the money is saved";
        EXPECT_EQ(world().zombie_stats[0], 7) << "the change ends at its next step";
        // Paying does not end the change by itself; it ends when the next second is counted off,
        // through the usual path that gives her a form.
        seconds(1);
        EXPECT_EQ(world().zombie_stats[0], c.kind) << "kind " << c.kind;
        EXPECT_EQ(world().zombie_change_ing, 0);
    }
}

TEST_F(ZombieChange, DeathBreaksOffAChangeWithoutAForm) {
    start_change(1);
    seconds(10);
    world().zombie_dead();
    EXPECT_EQ(world().zombie_stats[0], 8);
    EXPECT_EQ(world().zombie_change_ing, 0);
    EXPECT_FALSE(countdown_shown());
    EXPECT_FALSE(shown(run.tables().zombie_speedup_btn));
    EXPECT_TRUE(shown(run.tables().zombie_color_basic[8]));
    for (int32_t s = 0; s < 8; ++s)
        EXPECT_FALSE(shown(run.tables().zombie_color_basic[s])) << "state " << s;
    // Kind 1 takes 60 s and 10 had passed, so a countdown that was still running would have ended
    // well within this minute.
    seconds(60);
    EXPECT_EQ(world().zombie_stats[0], 8) << "the lost change never ends in a form";
    for (const auto& f : run.tables().zombie_group_arr[1].zombie_group_arr) EXPECT_EQ(f.open, 0);
    EXPECT_FALSE(screen_shown(screen::new_form));
    EXPECT_EQ(run.store().integer(keys::Zombie_stats0), 8);
    EXPECT_EQ(run.store().integer(keys::Zombie_changing), 0);
}

TEST_F(ZombieChange, ARunningChangeResumesAfterARestartLessTheTimeAway) {
    struct Case {
        int away;      // seconds the game was closed
        int32_t left;  // what the change has left on return
    };
    // The change has 590 s left when the game closes. Away for 30 s leaves 560 and for 586 s
    // leaves 4, while 588 s would leave 2 and is raised to 3, the least a returning change keeps;
    // an hour away gives the same 3.
    const Case cases[] = {{30, 600 - 10 - 30}, {3600, 3}, {588, 3}, {586, 4}};
    for (const Case& c : cases) {
        run.restart();
        world().zombie_stats = {6, 0};
        start_change(4);
        seconds(10);
        // The order matters: quitting saves the change, then the game is closed and opened, and
        // the later clock is set before the start, which is when the time away is taken off.
        world().OnApplicationQuit();
        run.close();
        run.open();
        eng::CivilTime later = default_clock;
        // This can push the seconds far beyond 59, for example by 3610. Converting to plain
        // seconds and back below turns it into a proper date and time.
        later.second += 10 + c.away;  // the change ran 10 s before the game closed
        run.set_clock(eng::from_seconds(eng::to_seconds(later)));
        run.start();
        EXPECT_EQ(world().zombie_stats[0], 7) << c.away << " s away";
        EXPECT_EQ(world().zombie_change_group, 4);
        EXPECT_EQ(world().zombie_change_time, c.left) << c.away << " s away";
        EXPECT_TRUE(countdown_shown());
        EXPECT_TRUE(shown(run.tables().zombie_speedup_btn)) << "offered again";
        EXPECT_EQ(world()._needDia, 80);
        // Running out exactly what is left shows that the resumed countdown really ends, in the
        // group chosen before the restart.
        seconds(c.left);
        EXPECT_EQ(world().zombie_stats[0], 4) << c.away << " s away";
    }
}

}  // namespace
}  // namespace game::test
