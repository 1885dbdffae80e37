// What the hero's contacts make of the action button: the screen of whom he stands at (by
// the talk-target table), the passage he stands at, the swing everywhere else; the
// bystanders' bubbles in the language's pictures; the camera held in the limit zones; the
// bullets' damage less his defence; the screen's dip as he travels; the swing's hints only
// while the button swings.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/canvas_group.hpp"
#include "field_support.hpp"
#include "game/core/ids.hpp"
#include "game/core/singletone.hpp"
#include "game/field/player_stats.hpp"
#include "game/ui/travel_fade.hpp"

namespace game::test {
namespace {

constexpr const char* swing_icon = "hud/action_swing";
constexpr const char* talk_icon = "hud/action_talk";

class HeroContacts : public FieldTest {
protected:
    bool swing_hints_shown() { return world().autoplayhint.at(0)->active_self(); }
};

TEST_F(HeroContacts, ATalkTargetGivesTheButtonItsScreen) {
    struct Case {
        const char* path;
        int tutorial;
        int coll;
        int screen;     ///< what the button opens; -1 it swings
        int sub_panel;  ///< shown on arrival; -1 none
        int sound;      ///< the menu sound of the opening
    };
    const Case cases[] = {
        {"/Town/Area20/Buildings/04_bank_h", 8, 1, screen::bank, -1, menu_sound::talk},
        {"/Town/Area20/Townspeople/npc_20_quest", 8, 1, screen::talk, sub_panel::quest_20,
         menu_sound::talk},
        {"/Town/Area21/Townspeople/npc_37_buyfeiji01", 8, 1, screen::talk, sub_panel::buy_plane_two,
         menu_sound::talk},
        {"/Town/Area22/box_machine_vaccine", 8, 1, screen::vaccine_machine, -1, menu_sound::open},
        {"/Town/Area22/icon_in_sleep", 8, 1, screen::talk, sub_panel::sleep, menu_sound::talk},
        {"/Town/Area22/box_machine_zombie", 6, 1, screen::zombie_machine, -1, menu_sound::open},
        {"/Town/Area22/box_machine_zombie", 5, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at tutorial step " + std::to_string(c.tutorial));
        singletone::Instance().On_tutorial = c.tutorial;
        stand_clear();
        world().ui_clear();
        for (auto& sub : world().ui_arr_sub) sub->SetActive(false);
        stand_at(c.path);
        EXPECT_EQ(hero().coll, c.coll);
        EXPECT_EQ(action_icon(), c.coll == 1 ? talk_icon : swing_icon);
        EXPECT_EQ(swing_hints_shown(), c.coll == 0);
        for (size_t i = 0; i < world().ui_arr_sub.size(); ++i)
            EXPECT_EQ(world().ui_arr_sub[i]->active_self(), static_cast<int>(i) == c.sub_panel)
                << i;
        mark();
        press_action();
        release_action();
        if (c.screen < 0) {
            EXPECT_TRUE(shown().empty());
            EXPECT_EQ(world().attack_on, 0);  // a swing, let go again
        } else {
            EXPECT_TRUE(shown().contains(c.screen));
            EXPECT_EQ(sounds("menu"), std::vector<int>{c.sound});
        }
        stand_clear();
        EXPECT_EQ(hero().coll, 0);
        EXPECT_EQ(action_icon(), swing_icon);
        EXPECT_TRUE(swing_hints_shown());
    }
}

// Zones side by side overlap, and within one step the physics may report the next one's
// begin before or after the last one's end: either way the button keeps the zone he still
// stands in, and swings only once he has left them all.
TEST_F(HeroContacts, OverlappingZonesKeepTheActionOfTheOneHeStillStandsIn) {
    singletone::Instance().On_tutorial = 8;
    const auto zone = [this](const char* path) -> eng::Collider2D& {
        return *at(path).GetComponent<eng::BoxCollider2D>();
    };
    eng::Collider2D& bank = zone("/Town/Area20/Buildings/04_bank_h");
    eng::Collider2D& store = zone("/Town/Area20/Buildings/10_store_h");
    for (const bool end_first : {false, true}) {
        SCOPED_TRACE(end_first ? "the bank's end reported first" : "the store's begin first");
        stand_clear();
        hero().OnTriggerEnter2D(bank);
        ASSERT_EQ(hero().coll_num, screen::bank);
        if (end_first) hero().OnTriggerExit2D(bank);
        hero().OnTriggerEnter2D(store);
        if (!end_first) hero().OnTriggerExit2D(bank);
        EXPECT_EQ(hero().coll, 1);
        EXPECT_EQ(hero().coll_num, screen::store);
        EXPECT_EQ(action_icon(), talk_icon);
        // Leaving a zone he did not count (a pile, a machine's body) keeps it too.
        hero().OnTriggerExit2D(zone("/Town/Area22/Machine_generator/working"));
        EXPECT_EQ(hero().coll_num, screen::store);
        EXPECT_EQ(action_icon(), talk_icon);
        hero().OnTriggerExit2D(store);
        EXPECT_EQ(hero().coll, 0);
        EXPECT_EQ(action_icon(), swing_icon);
    }
}

TEST_F(HeroContacts, ANameMissingFromTheTableKeepsThePreviousScreen) {
    stand_at("/Town/Area20/Buildings/04_bank_h");
    stand_clear();
    at("/Town/Area20/Buildings/10_store_h").set_name("boarded_up");
    stand_at("/Town/Area20/Buildings/boarded_up");
    EXPECT_EQ(hero().coll, 1);
    EXPECT_EQ(action_icon(), talk_icon);
    EXPECT_EQ(hero().coll_num, screen::bank);
}

// Out of a pile's zone but still at the bank, the button stays the bank's: he stands at its
// door, and pressing it must open it.
TEST_F(HeroContacts, LeavingAPileInsideATalkZoneKeepsTheTalk) {
    const eng::Object& bank = at("/Town/Area20/Buildings/04_bank_h");
    eng::Object& pile = at("/Town/Area00/Field/pile_19_0");
    stand_at("/Town/Area20/Buildings/04_bank_h");
    pile.set_position({bank.position().x, pile.position().y, 0});
    run.frames(2);
    EXPECT_EQ(hero().coll, 1);
    pile.set_position({bank.position().x + 6, pile.position().y, 0});  // he is out of its zone
    run.frames(2);
    EXPECT_EQ(hero().coll, 1);
    EXPECT_EQ(hero().coll_num, screen::bank);
    EXPECT_EQ(action_icon(), talk_icon);
    stand_clear();
    EXPECT_EQ(hero().coll, 0);
    EXPECT_EQ(action_icon(), swing_icon);
}

TEST_F(HeroContacts, APassageGivesTheTravelButtonAndItsDestination) {
    stand_at("/Town/Area20/Passages/to_area21");
    EXPECT_EQ(hero().coll, 2);
    EXPECT_EQ(action_icon(), "hud/action_travel");
    EXPECT_EQ(world().playerGPS_target, area::shelter);
    const int spot = hero().spot_stats;
    ASSERT_NE(spot, 0);
    press_action();
    release_action();
    EXPECT_EQ(world().playerGPS, area::shelter);
    EXPECT_EQ(body().position().x, hero().spot_object[static_cast<size_t>(spot)]->position().x);
    run.frames(2);
    EXPECT_EQ(hero().coll, 0);
    EXPECT_EQ(hero().spot_stats, 0);
    EXPECT_EQ(action_icon(), swing_icon);
}

TEST_F(HeroContacts, DeepNightShutsTheStationWayInButTheScreensStillClose) {
    struct Case {
        int time;
        int spot;
        bool moves;
    };
    const Case cases[] = {
        {3, spot::station_way_in, false}, {2, spot::station_way_in, true}, {3, 47, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spot) + " in phase " + std::to_string(c.time));
        stand_clear();
        world().time_stats = c.time;
        world().playerGPS = area::town_street;
        world().playerGPS_target = area::quiet_field;
        world().ui_enter(screen::bank);
        mark();
        const float from = body().position().x;
        hero().move_spot(c.spot);
        const float to = hero().spot_object[static_cast<size_t>(c.spot)]->position().x;
        EXPECT_EQ(body().position().x, c.moves ? to : from);
        EXPECT_EQ(world().playerGPS, c.moves ? area::quiet_field : area::town_street);
        EXPECT_EQ(sounds("menu"),
                  c.moves ? std::vector<int>{menu_sound::travel} : std::vector<int>{});
        const auto notices = events("notice");
        ASSERT_EQ(notices.size(), c.moves ? 0u : 1u);
        if (!c.moves) {
            EXPECT_EQ(notices[0]["value"], notice::deep);
        }
        EXPECT_TRUE(shown().empty());
    }
}

TEST_F(HeroContacts, TravelIsInstantWhileTheScreenDipsOnUnscaledTime) {
    travel_fade& fade = run.find<travel_fade>();
    const auto alpha = [&] { return fade.object().GetComponent<eng::CanvasGroup>()->alpha; };
    for (const float time_scale : {1.0f, 0.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(time_scale));
        stand_clear();
        world().time_stats = 0;
        run.engine().time().time_scale = time_scale;
        hero().move_spot(47);
        // Placed at once, in the frame of the call: the dip only covers the picture's jump.
        EXPECT_EQ(body().position().x, hero().spot_object[47]->position().x);
        EXPECT_TRUE(fade.playing());
        EXPECT_TRUE(fade.object().active_self());
        run.frames(6);  // 0.1 s: darkening
        EXPECT_GT(alpha(), 0.4f);
        EXPECT_EQ(body().position().x, hero().spot_object[47]->position().x);
        run.frames(30);  // 0.6 s in all: clear again, and out of the frame's way
        EXPECT_FALSE(fade.playing());
        EXPECT_FALSE(fade.object().active_self());
    }
    run.engine().time().time_scale = 1;

    // Refused in deep night: no move, so no dip.
    world().time_stats = 3;
    hero().move_spot(spot::station_way_in);
    EXPECT_FALSE(fade.playing());
}

TEST_F(HeroContacts, BystandersSpeakFromTheirLanguagesPictures) {
    struct Case {
        const char* language;
        int draw;
        int picture;
        float scale;
    };
    const Case cases[] = {
        {"English", 0, 24, 1},
        {"English", 10, 34, 1},
        {"Chinese (Traditional)", 0, 12, 0.3f},
        {"Chinese (Traditional)", 10, 22, 0.3f},
        {"Chinese (Simplified)", 0, 0, 0.3f},
        {"Chinese (Simplified)", 10, 10, 0.3f},
    };
    at("/Town/Area20/Townspeople/townsfolk_mechanic").SetActive(true);  // he comes by chance
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ", draw " + std::to_string(c.draw));
        ASSERT_TRUE(run.engine().localization().SetCurrentLanguage(c.language));
        stand_clear();
        run.engine().random().queue({static_cast<double>(c.draw)});
        stand_at("/Town/Area20/Townspeople/townsfolk_mechanic");
        EXPECT_TRUE(hero().frame_talk->active_self());
        EXPECT_EQ(hero().talk_com->sprite.name, fmt::format("talk/talk_{:02}", c.picture));
        const eng::Vec3 scale = hero().sprite_talk->localScale;
        EXPECT_FLOAT_EQ(scale.x, c.scale);
        EXPECT_FLOAT_EQ(scale.y, c.scale);
        EXPECT_EQ(hero().coll, 0);  // a bystander has no screen
        stand_clear();
        EXPECT_FALSE(hero().frame_talk->active_self());
    }
}

TEST_F(HeroContacts, TheCameraWaitsInTheLimitZonesAndFollowsAgainOutside) {
    const float limit = area_x(20) + 16.4f;  // where the right zone begins
    stand_at_x(limit - 3);
    const eng::Object& cam = *world().cam;
    hold(1);
    while (world().cameralimit_stats == 0 && body().position().x < limit + 2) {
        EXPECT_EQ(cam.position().x, body().position().x);
        run.frames(1);
    }
    ASSERT_EQ(world().cameralimit_stats, 1);
    const float held = cam.position().x;
    EXPECT_LT(held, limit);
    seconds(0.5);
    EXPECT_EQ(cam.position().x, held);
    EXPECT_GT(body().position().x, held + 1);
    hold(-1);
    seconds(1.5);
    EXPECT_EQ(world().cameralimit_stats, 0);
    EXPECT_EQ(cam.position().x, body().position().x);
}

TEST_F(HeroContacts, ABulletCostsTenLessHisDefenceAndAtLeastOne) {
    struct Case {
        float def;
        float cost;
    };
    const Case cases[] = {{0, 10}, {3, 7}, {9.5f, 0.5f}, {10, 1}, {14, 1}};
    eng::Object& bullet = run.engine().scene()->CreateObject("bullet");
    bullet.set_tag("bullet");
    auto* box = bullet.AddComponent<eng::BoxCollider2D>();
    box->isTrigger = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def);
        bullet.localPosition = {area_x(20) + 30, 1, 0};
        stand_clear();
        run.hero().player_def = c.def;
        world().player_HP = 100;
        mark();
        bullet.localPosition = {body().position().x, 1, 0};
        run.frames(2);
        EXPECT_FLOAT_EQ(world().player_HP, 100 - c.cost);
        EXPECT_EQ(sounds("effect"), std::vector<int>{effect_sound::damage});
    }
}

}  // namespace
}  // namespace game::test
