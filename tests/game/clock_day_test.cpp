// The day track: the phases the marker passes and what each changes in the town, the
// encounter rolls, the three ends of a day, and what a new day brings.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/ids.hpp"
#include "game/field/player.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using nlohmann::json;
using Objects = std::vector<eng::Ref<eng::Object>>;

// True when each object's own active flag equals `shown`. An empty list also passes, so a check
// through this helper says nothing about whether the list has entries.
bool all_shown(const Objects& objects, bool shown) {
    return std::all_of(objects.begin(), objects.end(),
                       [&](const eng::Ref<eng::Object>& o) { return o->active_self() == shown; });
}

class DayTrack : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    world_stats& world() { return run.world(); }
    // Dot 0 is the moving marker and the others are fixed points on the track: 1 is where a day
    // starts, 2 where it ends, and 3, 4 and 5 are where evening, night and deep night begin.
    float dot_x(size_t i) { return world().time_dot[i]->position().x; }
    // Moves the marker along x only. The phase in `time_stats` and the look of the town stay as
    // they were until check_BG_npc or time_day_value runs.
    void put_marker(float x) {
        eng::Object& marker = *world().time_dot[0];
        marker.set_position({x, marker.position().y, marker.position().z});
    }
    std::string sky() { return world().BG->sprite.name; }
    test::GameRun run;
};

TEST_F(DayTrack, ThePhasesChangeTheTownAsTheMarkerPassesThem) {
    world_stats& w = world();
    ASSERT_EQ(w.time_stats, 0);
    EXPECT_EQ(sky(), "areas/area22_day");
    EXPECT_TRUE(all_shown(w.icon_night_open, false));

    // Just before the dot the phase must hold, and exactly on it the phase must change, so the
    // comparison with the dot includes the dot itself.
    put_marker(dot_x(3) - 0.001f);
    w.check_BG_npc();
    EXPECT_EQ(w.time_stats, 0) << "short of the evening";

    put_marker(dot_x(3));
    w.check_BG_npc();
    EXPECT_EQ(w.time_stats, 1);
    EXPECT_EQ(sky(), "areas/area22_evening");
    EXPECT_TRUE(all_shown(w.icon_night_open, true));
    EXPECT_TRUE(w.tmp_npc_arr[0]->active_self()) << "townspeople stay for the evening";

    put_marker(dot_x(4));
    w.check_BG_npc();
    EXPECT_EQ(w.time_stats, 2);
    EXPECT_EQ(sky(), "areas/area22_night");
    EXPECT_TRUE(all_shown(w.tmp_night_arr, true));
    EXPECT_TRUE(all_shown(w.tmp_npc_arr, false));
    EXPECT_TRUE(all_shown(w.tmp_inicon_arr, false));
    EXPECT_FALSE(w.deepnight->active_self());

    put_marker(dot_x(5));
    w.check_BG_npc();
    EXPECT_EQ(w.time_stats, 3);
    EXPECT_EQ(sky(), "areas/area22_night");
    EXPECT_FALSE(w.deepnight->active_self()) << "no deep-night overlay at home";
    // The marker stays where it is and only the area changes. The overlay therefore has to be
    // worked out again on each call, from phase and area together, and not just at the moment
    // phase 3 begins.
    w.playerGPS = area::quiet_field;
    w.check_BG_npc();
    EXPECT_TRUE(w.deepnight->active_self());
    w.playerGPS = area::home;
    w.check_BG_npc();
    EXPECT_FALSE(w.deepnight->active_self());
}

TEST_F(DayTrack, EncountersAreRolledOnlyInTheOpenFieldBeforeDeepNight) {
    struct Case {
        int32_t area;
        float marker_dot;  // index of the dot the marker stands on
        bool rolled;
    };
    const Case cases[] = {
        {area::first_field, 1, true},  {area::last_field, 4, true}, {area::quiet_field, 1, false},
        {area::town_street, 1, false}, {area::shelter, 1, false},   {area::home, 1, false},
        {area::first_field, 5, false},
    };
    for (const Case& c : cases) {
        world().playerGPS = c.area;
        put_marker(dot_x(static_cast<size_t>(c.marker_dot)));
        // Set by hand because put_marker does not touch the phase. Dot 5 goes with phase 3, and
        // the other cases begin from phase 0.
        world().time_stats = c.marker_dot == 5 ? 3 : 0;
        // One queued value works as a probe: after the tick the queue is empty if an encounter was
        // rolled and still holds one value if not.
        run.engine().random().queue({699});  // no encounter, but the draw shows
        world().time_day_value();
        EXPECT_EQ(run.engine().random().queued(), c.rolled ? 0u : 1u) << "area " << c.area;
        // Without this the unused 699 would stay queued, and the next case would start with two
        // values and count wrongly.
        if (!c.rolled) run.engine().random().range(0, 700);  // take the unused value
    }
}

TEST_F(DayTrack, TheDayEndsAtTheFirstTickPastTheEndOfTheTrack) {
    world().playerGPS = area::home;
    // The marker stands exactly on the end. The first tick only pushes it past, with the day still
    // 1, and the second finds it beyond the end and starts day 2 with the marker back on dot 1.
    put_marker(dot_x(2));
    world().time_day_value();
    EXPECT_GT(world().time_dot[0]->position().x, dot_x(2)) << "exactly at the end still moves";
    EXPECT_EQ(world().day, 1);
    world().time_day_value();
    EXPECT_EQ(world().day, 2);
    EXPECT_FLOAT_EQ(world().time_dot[0]->position().x, dot_x(1));
    EXPECT_EQ(world().time_stats, 0);
    EXPECT_EQ(sky(), "areas/area22_day");
}

TEST_F(DayTrack, TheEndOfTheDayDependsOnWhereTheHeroIs) {
    struct Case {
        int32_t area;
        bool new_day;
    };
    const Case cases[] = {
        {area::home, true},         {area::town_street, true},  {area::shelter, true},
        {area::first_field, false}, {area::quiet_field, false}, {area::last_field, false},
    };
    world_stats& w = world();
    for (const Case& c : cases) {
        // Each case sets the whole state again because the one before changes it: an end in the
        // field leaves the clock off and `chr_attackstop` at 1, while a new day puts the phase
        // back to 0.
        w.time_onoff = true;
        w.chr_attackstop = 0;
        w.playerGPS = c.area;
        w.time_stats = 3;
        put_marker(dot_x(2) + 0.01f);
        // Read anew for each case, since the three cases that bring a new day raise the number as
        // the loop goes on.
        const int32_t day = w.day;
        w.time_day_value();
        EXPECT_EQ(w.day, c.new_day ? day + 1 : day) << "area " << c.area;
        EXPECT_EQ(w.time_onoff, c.new_day) << "area " << c.area;
        EXPECT_EQ(w.chr_attackstop, c.new_day ? 0 : 1) << "area " << c.area;
        EXPECT_EQ(w.time_stats, c.new_day ? 0 : 3) << "area " << c.area;
    }
}

TEST_F(DayTrack, OnlyTheShelterSendsTheHeroToItsMorningSpotAfterTheNewDay) {
    for (const int32_t area : {area::shelter, area::town_street, area::home}) {
        world_stats& w = world();
        player& hero = run.find<player>();
        eng::Object& body = *hero.player_object_one;
        const eng::Object& morning = *hero.spot_object.at(spot::shelter_morning);
        // Three units to the side of the morning spot, so that being moved there and being left
        // alone give different positions.
        body.set_position({morning.position().x + 3, body.position().y, body.position().z});
        const eng::Vec3 before = body.position();
        // Current and target area are set to the same value, so no trip is pending when the day
        // ends.
        w.playerGPS = w.playerGPS_target = area;
        w.ui_enter(screen::bank);
        put_marker(dot_x(2) + 0.01f);
        // Marks a place in the trace. The queries below return only what was recorded from here
        // on, which leaves out the events of earlier passes and of the ui_enter call above.
        const int64_t since = run.engine().trace().next();
        w.time_day_value();
        const auto sounds = run.engine().trace().of_kind("sound", since);
        const auto notices = run.engine().trace().of_kind("notice", since);
        ASSERT_EQ(notices.size(), 1u) << area;  // the new day's line
        EXPECT_EQ(notices[0]["value"], notice::new_day) << area;
        const auto travel = std::find_if(sounds.begin(), sounds.end(), [](const json& e) {
            return e["list"] == "menu" && e["index"] == menu_sound::travel;
        });
        if (area == area::shelter) {
            EXPECT_FLOAT_EQ(body.position().x, morning.position().x);
            ASSERT_NE(travel, sounds.end());
            // `i` is an event's place in the trace, so a larger value for the travel sound means
            // it came after the new day's notice. The assertion before it keeps the end iterator
            // from being dereferenced.
            EXPECT_GT((*travel)["i"].get<int64_t>(), notices[0]["i"].get<int64_t>())
                << "the day is reset before he leaves";
            EXPECT_FALSE(w.ui_arr[screen::bank]->active_self()) << "the trip closes the screens";
        } else {
            EXPECT_FLOAT_EQ(body.position().x, before.x) << area;
            EXPECT_EQ(travel, sounds.end()) << area;
        }
        EXPECT_EQ(w.playerGPS, area) << area;
    }
}

TEST_F(DayTrack, ADayOverAwayFromShelterStandsStillUntilANewDay) {
    world().playerGPS = area::quiet_field;
    put_marker(dot_x(2) + 0.01f);
    run.frames(61);  // the next tick ends the day
    ASSERT_FALSE(world().time_onoff);
    // Set after the day has stopped. A running clock would drain health in this area on each of
    // the five ticks that follow, so an unchanged 80 shows that the body tick is held as well as
    // the marker.
    world().player_HP = 80;
    const float marker = world().time_dot[0]->position().x;
    run.frames(61 * 5);
    EXPECT_FLOAT_EQ(world().time_dot[0]->position().x, marker);
    EXPECT_FLOAT_EQ(world().player_HP, 80);
    // A direct reset turns the clock back on and puts the marker at dot 1, so one more tick is
    // enough to carry it past that dot.
    world().day_reset();
    EXPECT_TRUE(world().time_onoff);
    run.frames(61);
    EXPECT_GT(world().time_dot[0]->position().x, dot_x(1));
}

TEST_F(DayTrack, ANewDayRefillsTheFieldByChance) {
    world_stats& w = world();
    // Every draw of the refill in order: piles 0..3, safes 0..1, townspeople 0..2.
    std::deque<double> draws;
    // The queue is consumed in order, so these three loops must follow the order in which the
    // refill draws. Piles get 0, 1, 2, 3 in turn and stay hidden only on 3; safes get 0 and 1 and
    // appear on 1.
    for (size_t i = 0; i < w.tmp_object_arr.size(); ++i) draws.push_back(double(i % 4));
    for (size_t i = 0; i < w.tmp_safe_arr.size(); ++i) draws.push_back(double(i % 2));
    // The first four townspeople take no draw and are always back. From index 4 on each takes one,
    // where 0 or 1 shows the person and 2 does not: index 5 draws 2 and stays away, index 6 draws
    // 0 and comes.
    for (size_t i = 4; i < w.tmp_npc_arr.size(); ++i) draws.push_back(double(i % 3));
    run.engine().random().queue(draws);
    // With money in the bank the reset would make a draw of its own, which would shift the values
    // meant for the field.
    w.savings = 0;  // no bank draw
    w.night_npcoff();
    w.day_reset();
    // An empty queue shows that each prepared value was used, so the refill made no fewer draws
    // than expected.
    EXPECT_EQ(run.engine().random().queued(), 0u);
    for (size_t i = 0; i < w.tmp_object_arr.size(); ++i)
        EXPECT_EQ(w.tmp_object_arr[i]->active_self(), i % 4 <= 2) << "pile " << i;
    for (size_t i = 0; i < w.tmp_safe_arr.size(); ++i)
        EXPECT_EQ(w.tmp_safe_arr[i]->active_self(), i % 2 == 1) << "safe " << i;
    for (size_t i = 0; i < w.tmp_npc_arr.size(); ++i) {
        if (w.tmp_npc_arr[i] == w.npc_buy_food_boy || w.tmp_npc_arr[i] == w.npc_coin_to_gems)
            continue;  // the day decides these two
        EXPECT_EQ(w.tmp_npc_arr[i]->active_self(), i < 4 || i % 3 < 2) << "townsperson " << i;
    }
    EXPECT_TRUE(all_shown(w.object_arr, true));
    EXPECT_TRUE(all_shown(w.tmp_inicon_arr, true));
    EXPECT_TRUE(all_shown(w.icon_night_open, false));
    EXPECT_TRUE(all_shown(w.tmp_night_arr, false));
}

TEST_F(DayTrack, TheTradingTownspeopleComeOnTheirDays) {
    world_stats& w = world();
    for (int32_t day = 1; day <= 8; ++day) {
        // day_reset raises the day by one before choosing who comes, so the loop starts one day
        // below the day it tests. The food buyer comes on days 1 to 5 and the coin changer on odd
        // days.
        w.day = day - 1;
        w.day_reset();
        ASSERT_EQ(w.day, day);
        EXPECT_EQ(w.npc_buy_food_boy->active_self(), day <= 5) << "day " << day;
        EXPECT_EQ(w.npc_coin_to_gems->active_self(), day % 2 == 1) << "day " << day;
    }
}

TEST_F(DayTrack, ANewDayIsAnnouncedWithItsNumber) {
    world().day = 6;
    const int64_t since = run.engine().trace().next();
    world().day_reset();
    const std::vector<json> notices = run.engine().trace().of_kind("notice", since);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]["value"], notice::new_day);
    // The notice pads the day to two digits, while the stored value below is the plain number.
    EXPECT_NE(notices[0]["text"].get<std::string>().find("07"), std::string::npos)
        << notices[0]["text"];
    EXPECT_EQ(run.store().text(keys::Day), "7");
}

}  // namespace
}  // namespace game
