// The town is consistent: passages lead to spots that exist in the areas they name, every
// area can be walked to from home and back, and every name, number, path, picture and term
// that the code relies on is there.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <set>

#include "engine/core/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/localize.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/cart_heap_seat.hpp"
#include "game/field/object_mob_script.hpp"
#include "game/field/object_script.hpp"
#include "game/field/player.hpp"
#include "game/field/spot_icon_script.hpp"
#include "game/field/tuto_object.hpp"
#include "game/ui/day_track_view.hpp"
#include "game/zombie/zombie_look.hpp"
#include "support/game_run.hpp"
#include "town_support.hpp"

namespace game::test {
namespace {

// Loads the main scene once and compares its objects with the tables, the links file, the looks
// file and the assets. TownScene keeps that one run for the whole suite, and the tests search it
// by component, name or path, then use area_of and box_of to tell where things stand. Because the
// run is shared, a change made by one test is seen by those after it. The tests that switch the
// cart or the language therefore put the old value back, and the clock is set running again.
const std::set<int> kFieldAreas = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// The field areas plus 20, 21 and 22, the last of which is home. The walking and camera tests take
// their expected areas from this set, so a new area must be added here.
const std::set<int> kAllAreas = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22};

// gtest calls SetUpTestSuite before the first test and TearDownTestSuite after the last, so the
// costly load happens once rather than for each test.
class TownScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = std::make_unique<GameRun>();
        run_->load_main();
        run_->frames(1);
    }
    // Frees the run while the program is still in main, not during static destruction, whose order
    // across source files is not fixed.
    static void TearDownTestSuite() { run_.reset(); }

    static eng::Scene& scene() { return *run_->engine().scene(); }
    static player& hero() { return run_->find<player>(); }
    static eng::Object* find(const std::string& path) { return scene().Find(path); }

    /// The world rectangle of an object's box collider.
    static eng::Rect box_of(const eng::Object& o) {
        // The object must carry a BoxCollider2D, as the pointer is used without a check; callers
        // that are not sure of it look for the collider first.
        const auto* box = o.GetComponent<eng::BoxCollider2D>();
        const eng::Vec3 p = o.position();
        const eng::Vec3 s = o.lossy_scale();
        const float w = box->size.x * std::abs(s.x), h = box->size.y * std::abs(s.y);
        // The size takes the scale without its sign, but the offset keeps it, so a mirrored
        // object's box flips to the other side. At x 10 with size 2, offset 1 and scale -1, the
        // centre is 9 and the box runs from 8 to 10.
        return {p.x + box->offset.x * s.x - w / 2, p.y + box->offset.y * s.y - h / 2, w, h};
    }

    static std::unique_ptr<GameRun> run_;
};
std::unique_ptr<GameRun> TownScene::run_;

TEST_F(TownScene, EveryPassageLeadsToASpotInTheAreaItNames) {
    const auto passages = all_of<spot_icon_script>(scene());
    // Guards against an empty search, with which the loop below would pass without checking
    // anything.
    ASSERT_GE(passages.size(), 30u);
    for (const spot_icon_script* p : passages) {
        const eng::Object& o = p->object();
        SCOPED_TRACE(o.path());
        EXPECT_EQ(o.tag(), "spot");
        const auto* zone = o.GetComponent<eng::BoxCollider2D>();
        ASSERT_TRUE(zone && zone->isTrigger);
        ASSERT_GT(p->spot_num, 0);
        // Both bounds are asserted before spot_object is indexed. Spot 0 is a valid index but is
        // not accepted as a passage's target.
        ASSERT_LT(static_cast<size_t>(p->spot_num), hero().spot_object.size());
        const eng::Object* spot = hero().spot_object[p->spot_num].get();
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(area_of(*spot), p->GPS_target) << spot->path();
        // Only the way out of the house and the final portal wait to be shown.
        if (!o.active_self()) {
            EXPECT_TRUE(o.name() == "gooutGo" || o.name() == "finalboss_potal") << o.path();
        }
    }
}

TEST_F(TownScene, EveryAreaIsReachableOnFootFromHomeAndBack) {
    // Maps an area to the areas its passages lead to. Roads run one way: a passage from 22 to 20
    // adds 20 to roads[22] and nothing to roads[20].
    std::map<int, std::set<int>> roads;
    for (const spot_icon_script* p : all_of<spot_icon_script>(scene()))
        roads[*area_of(p->object())].insert(p->GPS_target);
    // A breadth-first walk. insert reports true only the first time an area is met, so each is
    // queued once and circular roads still come to an end. An area without passages simply gets an
    // empty set.
    auto reachable = [&](int from) {
        std::set<int> seen = {from};
        std::queue<int> next;
        next.push(from);
        while (!next.empty()) {
            for (int to : roads[next.front()])
                if (seen.insert(to).second) next.push(to);
            next.pop();
        }
        return seen;
    };
    // Comparing whole sets catches both an area that cannot be reached and a passage to an area
    // that is not on the list.
    EXPECT_EQ(reachable(22), kAllAreas);
    // The way back is walked from each area on its own, because a road out does not imply a road
    // home.
    for (int area : kAllAreas)
        EXPECT_TRUE(reachable(area).count(22)) << "no way home from " << area;
}

TEST_F(TownScene, SpotsTheCodeTravelsToStandInTheirAreas) {
    // Spot index first, area second, with one spot for each of the sixteen areas.
    const std::map<int, int> area_by_spot = {
        {47, 0}, {46, 1}, {48, 2},  {52, 3},  {70, 4},  {58, 5},  {62, 6}, {60, 7},
        {56, 8}, {83, 9}, {68, 10}, {78, 11}, {81, 12}, {77, 22}, {2, 20}, {23, 21}};
    // The highest index used is 83, so at least 84 entries are needed before the loop may index
    // the list.
    ASSERT_GE(hero().spot_object.size(), 84u);
    for (const auto& [spot, area] : area_by_spot) {
        const eng::Object* o = hero().spot_object[spot].get();
        ASSERT_NE(o, nullptr) << "spot " << spot;
        EXPECT_EQ(area_of(*o), area) << "spot " << spot;
    }
}

TEST_F(TownScene, EverySpotLetsTheCameraFollowTheHeroThere) {
    // A list of pairs rather than a map, since an area has more than one zone.
    std::vector<std::pair<int, eng::Rect>> limits;
    for (eng::Object* o : named(scene(), "CameraLimit_left"))
        limits.push_back({*area_of(*o), box_of(*o)});
    for (eng::Object* o : named(scene(), "CameraLimit_right"))
        limits.push_back({*area_of(*o), box_of(*o)});
    // Sixteen areas and the lair, each with a left and a right zone, make 34.
    EXPECT_EQ(limits.size(), 2 * (kAllAreas.size() + 1));  // and the final monster's lair
    const eng::Rect body = box_of(hero().object());
    const eng::Vec3 hero_at = hero().object().position();
    for (size_t n = 0; n < hero().spot_object.size(); ++n) {
        const eng::Object* spot = hero().spot_object[n].get();
        ASSERT_NE(spot, nullptr) << "spot " << n;
        ASSERT_TRUE(area_of(*spot)) << spot->path();
        // The hero's body where travel puts him: standing on the floor, clear of the zones.
        const float dx = spot->position().x - hero_at.x, dy = spot->position().y - hero_at.y;
        // The floor lies at height 0, so the lower edge of the shifted body must come within 0.03
        // of it.
        EXPECT_NEAR(body.y + dy, 0.0f, 0.03f) << spot->path();
        for (const auto& [area, zone] : limits) {
            if (area != *area_of(*spot)) continue;
            // Only the horizontal spans matter here. A body from 2 to 3 shifted by 5 covers 7 to
            // 8, and it is clear of a zone that begins at 8, since 8 > 8 is false.
            const bool overlaps = body.x + dx < zone.x + zone.w && body.x + dx + body.w > zone.x;
            EXPECT_FALSE(overlaps) << spot->path() << " is inside a camera-limit zone";
        }
    }
}

TEST_F(TownScene, TalkTargetsStandInTheTown) {
    // The names are matched letter for letter with the scene, odd spellings included, so renaming
    // an object means changing it here too.
    const std::map<std::string, int> area_by_name = {
        {"01_buyer_h2", 20},       {"02_sot_h2", 20},         {"04_bank_h", 20},
        {"10_store_h", 20},        {"09_masic_h2", 20},       {"05_gamble_h", 21},
        {"06_pub_h", 21},          {"07_stall_h2", 21},       {"12_store2_h", 21},
        {"11_trade_quest", 0},     {"icon_in_sleep", 22},     {"npc_20_quest", 20},
        {"npc_21_quest", 20},      {"npc_26_quest", 21},      {"npc_29_quest", 21},
        {"npc_59_quest", 21},      {"01_exchanger", 20},      {"npc_33_buyfood", 20},
        {"npc_60_quest", 21},      {"npc_34_buydrug", 20},    {"npc_35_battle", 21},
        {"npc_36_buyfeiji", 21},   {"npc_37_buyfeiji01", 21}, {"repair_gold_col", 22},
        {"repair_drug_col", 22},   {"repair_ZHP_col", 22},    {"box_machine_help", 22},
        {"box_machine_gold", 22},  {"box_machine_drug", 22},  {"box_machine_vaccine", 22},
        {"box_machine_zombie", 22}};
    for (const auto& [name, area] : area_by_name) {
        const auto found = named(scene(), name);
        // Neither a missing object nor a second one of the same name is accepted; the check must
        // also come before front(), which needs an element.
        ASSERT_EQ(found.size(), 1u) << name;
        const eng::Object& o = *found.front();
        EXPECT_EQ(o.tag(), "npc") << name;
        const auto* zone = o.GetComponent<eng::BoxCollider2D>();
        EXPECT_TRUE(zone && zone->isTrigger) << name;
        EXPECT_EQ(area_of(o), area) << name;
    }
}

TEST_F(TownScene, FieldObjectsNameRecordsOfTheTables) {
    const size_t records = run_->tables().object_arr.size();
    std::set<int> standing, quests;
    std::vector<int> safes;
    for (const object_script* p : all_of<object_script>(scene())) {
        SCOPED_TRACE(p->object().path());
        // A negative number becomes huge when cast to size_t, so this one comparison refuses it as
        // well as one past the end.
        ASSERT_LT(static_cast<size_t>(p->object_num), records);
        ASSERT_TRUE(kFieldAreas.count(*area_of(p->object())));
        standing.insert(p->object_num);
        // Kind 39 is the safe. The numbers are gathered here so that their count can be compared
        // with the safe list below.
        if (p->object_num == 39) safes.push_back(p->safe_num);
        // Numbers from 50 up are left out; of the rest, 0 to 23 must each turn up at least once.
        if (p->object_num_forQuest < 50) quests.insert(p->object_num_forQuest);
        ASSERT_TRUE(p->hp_bar && p->hp_frame && p->hp_grade_frame);
        EXPECT_FALSE(p->hp_frame->active_self());
    }
    for (const object_mob_script* m : all_of<object_mob_script>(scene())) {
        // The monsters use the table's records 43 to 46, and they join the same set as the piles
        // so that one lookup serves both.
        ASSERT_TRUE(m->object_num >= 43 && m->object_num <= 46) << m->object().path();
        ASSERT_TRUE(m->hp_bar && m->hp_frame && m->hp_grade_frame);
        standing.insert(m->object_num);
    }
    // The kill quests count these piles, the repeatable quests these 24 kinds.
    for (int pile : {1, 2, 4, 7, 19, 28, 29, 33, 35, 36, 38, 40, 41, 42})
        EXPECT_TRUE(standing.count(pile)) << "pile " << pile;
    for (int monster : {43, 44, 45, 46}) EXPECT_TRUE(standing.count(monster)) << monster;
    for (int q = 0; q < 24; ++q) EXPECT_TRUE(quests.count(q)) << "repeatable quest " << q;
    // Each safe knows its place in the world's safe list.
    const nlohmann::json links = town_links();
    const auto& safe_list = links["world_stats"]["tmp_safe_arr"];
    ASSERT_EQ(safes.size(), safe_list.size());
    // The position in the list is the number the safe must carry: the third path has to lead to
    // the safe whose safe_num is 2.
    for (size_t i = 0; i < safe_list.size(); ++i) {
        const eng::Object* safe = find(safe_list[i].get<std::string>());
        ASSERT_NE(safe, nullptr);
        EXPECT_EQ(safe->GetComponent<object_script>()->safe_num, static_cast<int>(i));
    }
    // The practice pile drops what the tutorial's repairs take.
    const auto piles = all_of<tuto_object>(scene());
    ASSERT_EQ(piles.size(), 1u);
    EXPECT_EQ(area_of(piles.front()->object()), 22);
}

// A pile, safe or monster standing in a passage's zone cannot be fought: the held swing
// takes the hero through the passage as soon as he steps up to it.
TEST_F(TownScene, NoFieldObjectStandsInAPassage) {
    // Piles, safes and monsters come from two component types, so they are first gathered as plain
    // objects and then treated alike.
    std::vector<const eng::Object*> targets;
    for (const object_script* p : all_of<object_script>(scene())) targets.push_back(&p->object());
    for (const object_mob_script* m : all_of<object_mob_script>(scene()))
        targets.push_back(&m->object());
    for (const spot_icon_script* p : all_of<spot_icon_script>(scene())) {
        const eng::Rect zone = box_of(p->object());
        for (const eng::Object* t : targets) {
            if (area_of(*t) != area_of(p->object())) continue;
            const eng::Rect body = box_of(*t);
            // Heights are ignored, because only the horizontal spans are compared. Touching counts
            // as apart: a body that starts at 12 is clear of a zone from 10 to 12.
            const bool apart = body.x >= zone.x + zone.w || zone.x >= body.x + body.w;
            EXPECT_TRUE(apart) << t->path() << " stands in " << p->object().path();
        }
    }
}

TEST_F(TownScene, TheFinalMonsterWaitsBehindThePortal) {
    const auto portal = named(scene(), "finalboss_potal");
    ASSERT_EQ(portal.size(), 1u);
    const auto* p = portal.front()->GetComponent<spot_icon_script>();
    ASSERT_NE(p, nullptr);
    const eng::Object* lair = hero().spot_object[p->spot_num].get();
    const eng::Object* king = find(town_links()["world_stats"]["final_monster"].get<std::string>());
    ASSERT_TRUE(lair && king);
    EXPECT_EQ(king->GetComponent<object_mob_script>()->object_num, 45);
    // The spot and the king each hang two levels below the object they must share, so their
    // grandparents are compared.
    EXPECT_EQ(lair->parent()->parent(), king->parent()->parent()) << "the king stands elsewhere";
    EXPECT_EQ(area_of(*portal.front()), 12);
}

TEST_F(TownScene, LinksNameObjectsAndPicturesThatExist) {
    const nlohmann::json links = town_links();
    const eng::Assets& assets = run_->engine().assets();
    // The lambda calls itself through this std::function, which it holds by reference. The dotted
    // name grows on the way down, as in links.world_stats.time_dot.0, and tells in a failure which
    // entry is wrong.
    std::function<void(const std::string&, const nlohmann::json&)> check =
        [&](const std::string& where, const nlohmann::json& v) {
            if (v.is_array() || v.is_object()) {
                for (const auto& [key, item] : v.items()) check(where + "." + key, item);
            } else if (v.is_string() && !where.starts_with("links.areas")) {
                const std::string s = v.get<std::string>();
                // A leading slash marks a path in the scene; any other string must be a picture.
                // Numbers and other plain values pass unchecked, as do the strings under
                // links.areas.
                if (s.starts_with("/"))
                    EXPECT_NE(find(s), nullptr) << where << ": " << s;
                else
                    EXPECT_TRUE(assets.has("picture", s)) << where << ": " << s;
            }
        };
    check("links", links);
    const auto& world = links["world_stats"];
    // The walk above is content with a list that is empty or too short, so the lengths are pinned
    // separately.
    EXPECT_EQ(world["time_dot"].size(), 6u);
    EXPECT_EQ(world["hud_bar"].size(), 6u);
    EXPECT_EQ(world["minimee"].size(), 14u);
    EXPECT_EQ(world["BG_arr"].size(), 3u);
    EXPECT_EQ(world["action_icon"].size(), 3u);
    EXPECT_EQ(world["player_status_alarm"].size(), 4u);
    EXPECT_GE(world["tmp_npc_arr"].size(), 4u);
    EXPECT_EQ(links["all_stats"]["zombie_color_basic"].size(), 9u);
    // Her figure for every form of the tables, group by group.
    const auto& figures = links["all_stats"]["zombie_object"];
    const auto& groups = run_->tables().zombie_group_arr;
    // The group counts must agree first, since the loop uses one index for both lists.
    ASSERT_EQ(figures.size(), groups.size());
    for (size_t g = 0; g < groups.size(); ++g)
        EXPECT_EQ(figures[g].size(), groups[g].zombie_group_arr.size()) << "group " << g;
}

TEST_F(TownScene, EveryFormIsComposedOfPartsThatExist) {
    const nlohmann::json looks = read_json(source_dir() / "data/zombie_looks.json");
    const eng::Assets& assets = run_->engine().assets();
    size_t forms = 0;
    for (const auto& group : looks["groups"])
        for (const auto& form : group["forms"]) {
            ++forms;
            for (const auto& layer : form["layers"])
                EXPECT_TRUE(assets.has("picture", layer["picture"].get<std::string>()))
                    << layer["picture"];
        }
    // The looks file is the measure for the scene counts below, so its own size is fixed here;
    // adding a form means raising this number.
    EXPECT_EQ(forms, 67u);
    // One figure at home and one diary page per form, and the new-form window's picture.
    size_t at_home = 0, in_diary = 0;
    for (const ZombieLook* look : all_of<ZombieLook>(scene())) {
        const std::string path = look->object().path();
        // Each comparison yields a bool that adds 0 or 1, so these lines count the figures under
        // each path.
        at_home += path.starts_with("/Town/Area22/Zombie/");
        in_diary += path.starts_with("/ScreenUI/SubUI/diary/");
    }
    EXPECT_EQ(at_home, forms);
    EXPECT_EQ(in_diary, forms);
    // With 67 forms this makes 135. The exact total also rules out a stray look anywhere else in
    // the scene.
    EXPECT_EQ(all_of<ZombieLook>(scene()).size(), 2 * forms + 1);
}

TEST_F(TownScene, FormsAreComposedInTheirGroupsColour) {
    const nlohmann::json looks = read_json(source_dir() / "data/zombie_looks.json");
    for (const auto& group : looks["groups"]) {
        const int g = group["group"].get<int>();
        // Only the last form of each group is examined, as a sample of the group's colour.
        const auto& form = group["forms"].back();
        // The form number is padded to two digits and the group's is not: group 3, form 7 gives
        // State_3/Form_07.
        const std::string path =
            fmt::format("/Town/Area22/Zombie/State_{}/Form_{:02}", g, form["form"].get<int>());
        eng::Object& figure = *find(path);
        // The figure counts as active only if its parent is too, so both are switched on before
        // its layers are read, and off again afterwards.
        figure.parent()->SetActive(true);
        figure.SetActive(true);
        const auto& layers = form["layers"];
        ASSERT_EQ(figure.children().size(), layers.size()) << path;
        const eng::Color tint{group["color"][0].get<float>(), group["color"][1].get<float>(),
                              group["color"][2].get<float>(), 1};
        for (size_t i = 0; i < layers.size(); ++i) {
            const auto* sprite = figure.children()[i]->GetComponent<eng::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->sprite.name, layers[i]["picture"].get<std::string>());
            // A layer not marked for tint must keep the default colour, so that parts with their
            // own colours are not dyed with the group's.
            EXPECT_EQ(sprite->color, layers[i]["tint"].get<bool>() ? tint : eng::Color{}) << i;
            // A layer's place in the file is also its sorting order, so later layers are drawn
            // over earlier ones.
            EXPECT_EQ(sprite->sortingOrder, static_cast<int>(i));
        }
        figure.SetActive(false);
        figure.parent()->SetActive(false);
    }
}

TEST_F(TownScene, TheDayTrackShowsTheClock) {
    const nlohmann::json links = town_links();
    const auto& dots = links["world_stats"]["time_dot"];
    // Entry 0 is the moving marker, 1 and 2 are the ends of the day, and 3 to 5 are evening, night
    // and deep night. Positions are read anew at each call, as the marker moves.
    auto clock_x = [&](int i) { return find(dots[i].get<std::string>())->localPosition.x; };
    eng::Object& marker = *find(dots[0].get<std::string>());
    const auto* view = find("/HUD/DayTrack")->GetComponent<day_track_view>();
    ASSERT_NE(view, nullptr);
    const float start = clock_x(1), end = clock_x(2);
    ASSERT_GT(end, start);
    world_stats& world = run_->world();
    world.time_onoff = false;  // the marker is this test's alone
    // Evening, night and deep night come in that order within the day.
    EXPECT_LT(start, clock_x(3));
    EXPECT_LT(clock_x(3), clock_x(4));
    EXPECT_LT(clock_x(4), clock_x(5));
    EXPECT_LT(clock_x(5), end);
    // The last share lies past the day's end: 1.5 is cut to 1, so the marker on view must stop at
    // the end of its track.
    for (const float share : {0.0f, 0.25f, 1.0f, 1.5f}) {
        marker.localPosition.x = start + share * (end - start);
        // The view follows the clock's marker during a frame, so one must run before its position
        // is read.
        run_->frames(1);
        EXPECT_NEAR(view->marker->anchoredPosition.x,
                    view->track_left + std::min(share, 1.0f) * view->track_length, 0.01f)
            << share;
    }
    marker.localPosition.x = start;
    run_->frames(1);
    // The evening's share of the day must be kept on the track: with a day from 0 to 8 and evening
    // at 2, its dot belongs a quarter of the way along. The view's dots[2] stands for the clock's
    // entry 3.
    const float evening = (clock_x(3) - start) / (end - start);
    EXPECT_NEAR(view->dots[2]->anchoredPosition.x, view->track_left + evening * view->track_length,
                0.01f);
    world.time_onoff = true;
}

TEST_F(TownScene, TheHeapSitsOnTheCartInUse) {
    world_stats& world = run_->world();
    const player& p = hero();
    const auto* seat = p.trush_object->GetComponent<cart_heap_seat>();
    ASSERT_NE(seat, nullptr);
    // There must be one seat for each cart, since use_cart picks from both lists.
    ASSERT_EQ(seat->seats.size(), p.cart_object.size());
    const int before = world.use_cart;
    // Each new cart differs from the one before it in the loop, and a frame runs after each change
    // so that the heap can take its seat.
    for (const int cart : {9, 3, 0}) {
        world.use_cart = cart;
        run_->frames(1);
        EXPECT_NEAR(p.trush_object->localPosition.x, seat->seats[cart].x, 1e-5f) << cart;
        EXPECT_NEAR(p.trush_object->localPosition.y, seat->seats[cart].y, 1e-5f) << cart;
    }
    world.use_cart = before;
}

TEST_F(TownScene, TheHeroCarriesACartPictureForEveryCart) {
    const player& p = hero();
    ASSERT_EQ(p.cart_object.size(), run_->tables().cart_arr.size());
    // A set keeps equal names once, so two carts that share a picture would make it smaller than
    // the list of carts and fail the size check below.
    std::set<std::string> pictures;
    for (const auto& cart : p.cart_object) {
        ASSERT_TRUE(cart);
        pictures.insert(cart->GetComponent<eng::SpriteRenderer>()->sprite.name);
    }
    EXPECT_EQ(pictures.size(), p.cart_object.size());
    ASSERT_TRUE(p.player_object_one && p.player_object && p.trush_object && p.atk_spot);
    EXPECT_EQ(p.atk_object->tag(), "attack_col");
    EXPECT_EQ(p.btn_move.size(), 3u);
    EXPECT_EQ(p.btn_move_downimg.size(), 6u);
}

TEST_F(TownScene, EveryTermOnShowHasItsThreeTexts) {
    eng::Localization& words = run_->engine().localization();
    const auto terms = all_of<eng::Localize>(scene());
    // Without any terms the loops below would pass while checking nothing.
    ASSERT_FALSE(terms.empty());
    const std::string before = words.current_language();
    for (const eng::Language& language : eng::Localization::languages()) {
        ASSERT_TRUE(words.SetCurrentLanguage(language.name));
        for (const eng::Localize* l : terms) {
            const std::string text = words.Get(l->term);
            // A text that is empty or merely repeats the term counts as missing, since the player
            // would see a blank or a raw key.
            EXPECT_TRUE(!text.empty() && text != l->term)
                << l->term << " in " << language.name << " at " << l->object().path();
        }
    }
    // The language is put back because the run, and with it the localization, serves the whole
    // suite.
    words.SetCurrentLanguage(before);
}

}  // namespace
}  // namespace game::test
