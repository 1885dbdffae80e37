// The notice line and the screen effects over the game's own scene: the line of each kind,
// its sound, the drink button it releases, and the trigger and sound of every effect.

#include "engine/anim/animator.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/text.hpp"
#include "game/core/singletone.hpp"
#include "game/ui/notice_kinds.hpp"
#include "game/ui/term_format.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

class Notices : public test::ScreensTest {
protected:
    void TearDown() override { test::reset_settings(); }
    const std::string& line() { return world().effect_text->text; }
    eng::Object& effect_object(int i) { return *world().effect_object_arr[i]; }
};

TEST(NoticeKinds, EveryKindOfTheTableHasItsTermAndTheOthersNone) {
    const std::map<int, std::string> terms = {
        {0, "effect_weight"},       {1, "effect_cartfull"},      {2, "effect_pocketfull"},
        {3, "effect_position"},     {4, "effect_skillpoint"},    {5, "effect_feedwife"},
        {6, "effect_bank"},         {8, "effect_deadzombie"},    {10, "effect_diamond"},
        {12, "effect_item"},        {13, "effect_money"},        {14, "effect_medicines"},
        {15, "effect_addelay"},     {17, "effect_deep"},         {18, "effect_change"},
        {20, "effect_zhp"},         {22, "effect_network"},      {23, "effect_boygone"},
        {24, "effect_bankrefresh"}, {25, "effect_equipment"},    {26, "_new_zhengzai"},
        {27, "effect_limitcoins"},  {28, "effect_limitrefresh"}, {29, "effect_limittrade"},
        {30, "effect_coins"},       {31, "daily_text_tips"},     {32, "effect_daily2"},
        {33, "effect_daily3"},      {34, "effect_daily4"},       {35, "effect_daily5"},
        {36, "effect_daily6"},      {37, "effect_daily7"},       {39, "effect_drop_tips"},
        {40, "effect_feed_tips"},
    };
    for (int kind = -2; kind <= 42; ++kind) {
        const auto it = terms.find(kind);
        const std::optional<std::string_view> term = notice::term(kind);
        if (it == terms.end())
            EXPECT_FALSE(term) << kind;
        else
            EXPECT_EQ(term.value_or(""), it->second) << kind;
    }
}

TEST_F(Notices, EachKindShowsItsTermInTheCurrentLanguageWithTheNoticeSound) {
    const eng::Localization& words = run.engine().localization();
    for (int kind = 0; kind <= 40; ++kind) {
        const std::optional<std::string_view> term = notice::term(kind);
        if (!term || kind == notice::ad_delay) continue;
        mark();
        world().effect_systemtext(kind);
        ASSERT_TRUE(words.has(*term)) << *term;
        EXPECT_EQ(line(), words.Get(*term)) << kind;
        EXPECT_EQ(sounds("effect"), std::vector<int>{0}) << kind;
        EXPECT_EQ(triggers(effect_object(1)), std::vector<std::string>{"text"}) << kind;
        const auto notice = events("notice");
        ASSERT_EQ(notice.size(), 1u);
        EXPECT_EQ(notice[0]["value"], kind);
        EXPECT_EQ(notice[0]["text"], line());
    }
}

TEST_F(Notices, TheAdDelayShowsTheWaitInMinutesAndSeconds) {
    for (const auto& [delay, shown] :
         std::vector<std::pair<int, std::string>>{{75, "01:15"}, {0, "00:00"}, {3725, "62:05"}}) {
        world().ADdelay = delay;
        world().effect_systemtext(notice::ad_delay);
        EXPECT_EQ(line(), "Next ad in " + shown) << delay;
    }
}

TEST_F(Notices, TheNewDayShowsTheDayWithTwoDigitsAndNoSound) {
    for (const auto& [day, shown] :
         std::vector<std::pair<int, std::string>>{{3, "Good morning! Day 03"},
                                                  {12, "Good morning! Day 12"},
                                                  {123, "Good morning! Day 123"}}) {
        world().day = day;
        mark();
        world().effect_systemtext(notice::new_day);
        EXPECT_EQ(line(), shown);
        EXPECT_TRUE(events("sound").empty()) << day;
        EXPECT_EQ(triggers(effect_object(1)), std::vector<std::string>{"text"});
    }
}

TEST_F(Notices, AKindWithoutATermPopsThePreviousLine) {
    world().effect_systemtext(notice::money);
    const std::string previous = line();
    for (int kind : {9, 7, 38, -1, 41}) {
        mark();
        world().effect_systemtext(kind);
        EXPECT_EQ(line(), previous) << kind;
        EXPECT_EQ(sounds("effect"), std::vector<int>{0}) << kind;
        EXPECT_EQ(triggers(effect_object(1)), std::vector<std::string>{"text"}) << kind;
    }
}

TEST(NoticeDrinkButton, AnyNoticeReleasesItUnlessItIsHeldBack) {
    struct Case {
        int tutorial;
        bool fever, ad_fever;
        bool shown;
    };
    const Case cases[] = {
        {8, false, false, true},  {9, false, false, true}, {7, false, false, false},
        {0, false, false, false}, {8, true, false, false}, {8, false, true, false},
    };
    for (const Case& c : cases) {
        test::GameRun run;  // nothing stored yet
        run.start();
        world_stats& w = run.world();
        eng::Object& drink = run.engine().scene()->CreateObject("drink");
        w.drinkbtn = &drink;
        singletone::Instance().On_tutorial = c.tutorial;
        w.IsInFever = c.fever;
        w.m_bIsWatchAdFever = c.ad_fever;
        for (int kind : {notice::money, notice::new_day, 9}) {
            drink.SetActive(!c.shown);
            w.effect_systemtext(kind);
            EXPECT_EQ(drink.active_self(), c.shown) << c.tutorial << c.fever << c.ad_fever << kind;
        }
        EXPECT_EQ(w.IsShowDrinkBtn, c.shown ? 1 : 0);
        EXPECT_EQ(run.store().has(keys::showdrink), c.shown);
        EXPECT_EQ(run.store().get(keys::showdrink), c.shown ? 1 : 0);
    }
    test::reset_settings();
}

TEST_F(Notices, EveryEffectPlaysItsTriggerAndSound) {
    struct Case {
        std::function<void(world_stats&)> play;
        int object;
        const char* trigger;
        const char* list;  // "" none
        int sound;
    };
    const auto effect = [](int n) { return [n](world_stats& w) { w.effect(n); }; };
    const Case cases[] = {
        {effect(0), 2, "teleport", "menu", 7},
        {effect(1), 0, "sleep", "menu", 13},
        {effect(2), 0, "vaccine", "menu", 6},
        {effect(3), 0, "itemget", "", 0},
        {effect(4), 0, "fever", "effect", 5},
        {effect(5), 0, "money", "effect", 4},
        {effect(6), 0, "dia", "effect", 4},
        {effect(8), 0, "celebration", "effect", 2},
        {&world_stats::effect_damage, 0, "damage", "effect", 1},
        {&world_stats::effect_battle, 0, "battle", "", 0},
        {&world_stats::effect_refresh, 3, "refresh", "", 0},
        {&world_stats::effect_success, 5, "success", "", 0},
        {&world_stats::effect_level, 5, "levelup", "effect", 2},
        {&world_stats::effect_complete, 5, "complete", "", 0},
        {&world_stats::effect_yum, 5, "yum", "menu", 5},
    };
    for (const Case& c : cases) {
        mark();
        c.play(world());
        EXPECT_EQ(events("trigger").size(), 1u) << c.trigger;
        EXPECT_EQ(triggers(effect_object(c.object)), std::vector<std::string>{c.trigger});
        std::vector<nlohmann::json> played = events("sound");
        if (std::string(c.list).empty()) {
            EXPECT_TRUE(played.empty()) << c.trigger;
        } else {
            ASSERT_EQ(played.size(), 1u) << c.trigger;
            EXPECT_EQ(played[0]["list"], c.list) << c.trigger;
            EXPECT_EQ(played[0]["index"], c.sound) << c.trigger;
        }
    }
}

TEST_F(Notices, AnUnlistedEffectDoesNothing) {
    for (int n : {7, 9, -1, 100}) {
        mark();
        world().effect(n);
        EXPECT_TRUE(events("trigger").empty()) << n;
        EXPECT_TRUE(events("sound").empty()) << n;
    }
}

TEST_F(Notices, TheEffectObjectsPlayWhatTheyAreTriggered) {
    // Each trigger reaches a state of its own that plays and returns to rest.
    world().effect(1);
    world().effect_level();
    world().effect_systemtext(notice::money);
    run.frames(2);
    EXPECT_EQ(world().anim_effect_00->state(), "sleep");
    EXPECT_EQ(world().anim_effect_05->state(), "levelup");
    EXPECT_EQ(world().anim_effect_01->state(), "text");
    EXPECT_TRUE(world().effect_text->object().active());
    run.frames(60 * 3);
    for (auto* a :
         {world().anim_effect_00.get(), world().anim_effect_01.get(), world().anim_effect_05.get()})
        EXPECT_EQ(a->state(), "idle");
    EXPECT_FALSE(world().effect_text->object().active());
}

TEST_F(Notices, StartUpTakesEveryEffectAnimator) {
    const eng::Ref<eng::Animator> world_stats::*animators[] = {
        &world_stats::anim_effect_00, &world_stats::anim_effect_01, &world_stats::anim_effect_02,
        &world_stats::anim_effect_03, &world_stats::anim_effect_04, &world_stats::anim_effect_05};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(world().*animators[i]) << i;
        EXPECT_EQ(&(world().*animators[i])->object(), &effect_object(i)) << i;
    }
}

TEST(TermFormat, FillsNumberedPlaceholders) {
    struct Case {
        const char* pattern;
        std::string out;
    };
    const Case cases[] = {
        {"{0} Day {1}", "Good morning! Day 07"},
        {"第{1}天 {0}", "第07天 Good morning!"},
        {"{1}{1}", "0707"},
        {"{2} {x} {} { 0} {", "{2} {x} {} { 0} {"},
        {"no placeholders", "no placeholders"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fill_placeholders(c.pattern, {"Good morning!", "07"}), c.out) << c.pattern;
}

TEST(TermFormat, PadsToAtLeastTheDigitsGiven) {
    EXPECT_EQ(zero_padded(7, 2), "07");
    EXPECT_EQ(zero_padded(0, 2), "00");
    EXPECT_EQ(zero_padded(123, 2), "123");
    EXPECT_EQ(zero_padded(-3, 2), "-03");
    EXPECT_EQ(zero_padded(INT64_MIN, 2), "-9223372036854775808");
}

}  // namespace
}  // namespace game
