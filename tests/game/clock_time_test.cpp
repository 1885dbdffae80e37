// Real time from the device clock: the minutes-and-seconds text, the Unix timestamps, the
// calendar timestamp and the time request whose completion sets it.

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using nlohmann::json;

// Compares the world's time conversions with fixed values. One test is a plain table for the
// minutes-and-seconds text; the others start a game, put the device clock at a known local time
// and zone offset through set_clock(), and read what the world returns or leaves in its fields.
// Frames run after set_clock() move the clock on at sixty a second, so expected values must allow
// for them.
TEST(TimeText, MinutesAreNotLimitedTo59AndNegativeTimesKeepTheirPad) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00"},
        {5, "00:05"},
        {59, "00:59"},
        {60, "01:00"},
        {75, "01:15"},
        {3599, "59:59"},
        {3725, "62:05"},
        {6000, "100:00"},
        // An overrun count-down: each part keeps its two digits after the sign.
        {-5, "00:-05"},
        {-60, "-01:00"},
        {-65, "-01:-05"},
        {-6000, "-100:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(world_stats::timestring_return(seconds), text) << seconds;
}

class DeviceTime : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    world_stats& world() { return run.world(); }
    void set_clock(const eng::CivilTime& local, int offset_minutes) {
        // The current unscaled time goes in with the local time, so the clock reads that time now
        // and moves on from here.
        run.engine().clock().set(local, offset_minutes, run.engine().time().unscaled_time());
    }
    test::GameRun run;
};

TEST_F(DeviceTime, TimestampsAreUtcRoundedToTheNearestEven) {
    set_clock({2024, 1, 1, 8, 0, 0}, 8 * 60);  // 00:00 UTC
    EXPECT_EQ(world().GetTimeStamp(true), 1704067200);
    EXPECT_EQ(world().GetTimeStamp(false), 1704067200000);
    run.frames(30);  // half a second
    // Half a second past is a tie and goes to the even ...200; at 1.5 seconds the tie goes to the
    // even ...202. Truncating would give 200 and 201, rounding halves up 201 and 202.
    EXPECT_EQ(world().GetTimeStamp(true), 1704067200);
    EXPECT_EQ(world().GetTimeStamp(false), 1704067200500);
    run.frames(60);
    EXPECT_EQ(world().GetTimeStamp(true), 1704067202);
    EXPECT_EQ(world().GetTimeStamp(false), 1704067201500);
}

TEST_F(DeviceTime, TheCalendarTimestampCountsFromEightInTheMorning) {
    set_clock({2024, 3, 5, 14, 7, 9}, -300);  // the offset does not matter: local time counts
    world().SplitTime("anything", false);
    EXPECT_EQ(world().year, 2024);
    EXPECT_EQ(world().mouth, 3);
    EXPECT_EQ(world().day1, 5);
    EXPECT_EQ(world().hour, 14);
    EXPECT_EQ(world().min, 7);
    EXPECT_EQ(world().sec, 9);
    const int64_t local = eng::to_seconds({2024, 3, 5, 14, 7, 9});
    EXPECT_EQ(world().dateString, local - 8 * 3600);
    world().SplitTime("", true);
    // With true the time of day is dropped before the eight hours come off, which gives 16:00 on 4
    // March.
    EXPECT_EQ(world().dateString, eng::to_seconds({2024, 3, 5, 0, 0, 0}) - 8 * 3600);
}

TEST_F(DeviceTime, WithoutAnAddressTheRequestCompletesAtOnce) {
    set_clock({2025, 6, 1, 9, 30, 0}, 0);
    world().timeURL.clear();
    world().GetTime(true);
    // No frame runs after GetTime(), so the value must be set inside the call itself.
    EXPECT_EQ(world().dateString, eng::to_seconds({2025, 6, 1, 0, 0, 0}) - 8 * 3600);
}

TEST_F(DeviceTime, TheRequestsCompletionSetsTheTimestampWhateverTheAnswer) {
    set_clock({2025, 6, 1, 9, 30, 0}, 0);
    world().timeURL = "http://time.scrapheart.invalid/now";
    world().dateString = 0;
    const int64_t since = run.engine().trace().next();
    world().GetTime(false);
    EXPECT_EQ(world().dateString, 0) << "the answer comes in a later frame";
    // The zero set above marks "no answer yet"; the limit of 60 frames makes a lost answer fail
    // the test instead of hanging it.
    for (int i = 0; i < 60 && world().dateString == 0; ++i) run.frames(1);
    const std::vector<json> http = run.engine().trace().of_kind("http", since);
    ASSERT_EQ(http.size(), 1u);
    EXPECT_EQ(http[0]["url"], "http://time.scrapheart.invalid/now");
    EXPECT_EQ(http[0]["status"], 0) << "offline";
    // The device clock has moved on by the frames the request took.
    EXPECT_NEAR(world().dateString, eng::to_seconds({2025, 6, 1, 9, 30, 0}) - 8 * 3600, 1);
}

TEST_F(DeviceTime, AnAnswerAfterTheSceneIsGoneIsDropped) {
    world().timeURL = "http://time.scrapheart.invalid/now";
    const int64_t since = run.engine().trace().next();
    world().GetTime(false);
    run.engine().load_scene("none");
    // The request is still open when its scene is replaced. From here the test reads only the
    // trace, which shows that the request ended.
    for (int i = 0; i < 60 && run.engine().trace().of_kind("http", since).empty(); ++i)
        run.frames(1);
    EXPECT_EQ(run.engine().trace().of_kind("http", since).size(), 1u);
}

}  // namespace
}  // namespace game
