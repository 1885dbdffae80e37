// The notice line and the screen effects over the game's own scene: the line of each kind,
// its sound, the drink button it releases, and the trigger and sound of every effect.

#include "engine/anim/animator.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/widget_layout.hpp"
#include "game/core/ids.hpp"
#include "game/core/singletone.hpp"
#include "game/field/player.hpp"
#include "game/ui/notice_kinds.hpp"
#include "game/ui/term_format.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

// Triggers notices and effects on the world and reads the results back from the notice line, the
// animators, the event log and the laid out frames. A notice passes its kind to effect_systemtext,
// which looks up a term, writes the line, plays a sound and triggers the notice box. The tests
// call mark() before a step whose events they count, and run frames where an animation state or a
// frame on screen matters. Settings are reset afterwards because notices can write to the store.
class Notices : public test::ScreensTest {
protected:
    void TearDown() override { test::reset_settings(); }
    const std::string& line() { return world().effect_text->text; }
    eng::Object& effect_object_at(int i) { return *world().effect_object_arr[i]; }
    eng::Object& notice_box() { return effect_object_at(effect_object::notice_box); }
};

TEST(NoticeKinds, EveryKindOfTheTableHasItsTermAndTheOthersNone) {
    using namespace notice;
    // The days from daily2 on take consecutive kinds, so daily2 + 3 must give "effect_daily5".
    // Inserting a kind among them would shift the terms.
    const std::map<int, std::string> terms = {
        {weight, "effect_weight"},
        {cartfull, "effect_cartfull"},
        {pocketfull, "effect_pocketfull"},
        {position, "effect_position"},
        {skillpoint, "effect_skillpoint"},
        {feedwife, "effect_feedwife"},
        {bank, "effect_bank"},
        {deadzombie, "effect_deadzombie"},
        {diamond, "effect_diamond"},
        {item, "effect_item"},
        {money, "effect_money"},
        {medicines, "effect_medicines"},
        {ad_delay, "effect_addelay"},
        {deep, "effect_deep"},
        {change, "effect_change"},
        {zhp, "effect_zhp"},
        {network, "effect_network"},
        {boygone, "effect_boygone"},
        {bankrefresh, "effect_bankrefresh"},
        {equipment, "effect_equipment"},
        {running, "_new_zhengzai"},
        {limitcoins, "effect_limitcoins"},
        {limitrefresh, "effect_limitrefresh"},
        {limittrade, "effect_limittrade"},
        {coins, "effect_coins"},
        {daily_tips, "daily_text_tips"},
        {daily2, "effect_daily2"},
        {daily2 + 1, "effect_daily3"},
        {daily2 + 2, "effect_daily4"},
        {daily2 + 3, "effect_daily5"},
        {daily2 + 4, "effect_daily6"},
        {daily7, "effect_daily7"},
        {drop_tips, "effect_drop_tips"},
        {feed_tips, "effect_feed_tips"},
        {deliver_tips, "effect_deliver_tips"},
    };
    // Two numbers past either end are tried along with the gaps inside the range, so a kind that
    // gains a term without a row here fails.
    for (int kind = weight - 2; kind <= deliver_tips + 2; ++kind) {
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
    for (int kind = notice::weight; kind <= notice::feed_tips; ++kind) {
        const std::optional<std::string_view> term = notice::term(kind);
        // Kinds without a term keep the old line, and the ad delay mixes its term with a time.
        // Both have tests of their own.
        if (!term || kind == notice::ad_delay) continue;
        mark();
        world().effect_systemtext(kind);
        // Checked before the text is compared, so a missing translation is reported by its term.
        ASSERT_TRUE(words.has(*term)) << *term;
        EXPECT_EQ(line(), words.Get(*term)) << kind;
        EXPECT_EQ(sounds("effect"), std::vector<int>{effect_sound::notice}) << kind;
        EXPECT_EQ(triggers(notice_box()), std::vector<std::string>{"text"}) << kind;
        const auto notice = events("notice");
        ASSERT_EQ(notice.size(), 1u);
        // The logged notice must agree with both the number passed in and the words on screen.
        EXPECT_EQ(notice[0]["value"], kind);
        EXPECT_EQ(notice[0]["text"], line());
    }
}

TEST_F(Notices, TheAdDelayShowsTheWaitInMinutesAndSeconds) {
    // Minutes are not carried into hours: 3725 seconds are 62 minutes and 5 seconds, shown as
    // 62:05.
    for (const auto& [delay, shown] :
         std::vector<std::pair<int, std::string>>{{75, "01:15"}, {0, "00:00"}, {3725, "62:05"}}) {
        world().ADdelay = delay;
        world().effect_systemtext(notice::ad_delay);
        EXPECT_EQ(line(), "Next ad in " + shown) << delay;
    }
}

TEST_F(Notices, TheNewDayShowsTheDayWithTwoDigitsAndNoSound) {
    // Two digits are a minimum and not a limit, so day 123 keeps its three digits.
    for (const auto& [day, shown] :
         std::vector<std::pair<int, std::string>>{{3, "Good morning! Day 03"},
                                                  {12, "Good morning! Day 12"},
                                                  {123, "Good morning! Day 123"}}) {
        world().day = day;
        mark();
        world().effect_systemtext(notice::new_day);
        EXPECT_EQ(line(), shown);
        EXPECT_TRUE(events("sound").empty()) << day;
        EXPECT_EQ(triggers(notice_box()), std::vector<std::string>{"text"});
    }
}

TEST_F(Notices, AKindWithoutATermPopsThePreviousLine) {
    // Puts a known line in place first. The kinds below have no term, so they leave these words
    // standing but still play the sound and trigger the box.
    world().effect_systemtext(notice::money);
    const std::string previous = line();
    for (int kind : {9, 7, 38, -1, 42}) {
        mark();
        world().effect_systemtext(kind);
        EXPECT_EQ(line(), previous) << kind;
        EXPECT_EQ(sounds("effect"), std::vector<int>{effect_sound::notice}) << kind;
        EXPECT_EQ(triggers(notice_box()), std::vector<std::string>{"text"}) << kind;
    }
}

TEST(NoticeDrinkButton, AnyNoticeReleasesItUnlessItIsHeldBack) {
    struct Case {
        int tutorial;
        bool fever, ad_fever, auto_play;
        bool shown;
    };
    // The first four cases find the tutorial limit between 7 and 8. The last three stay at step 8
    // and switch on one obstacle each, so every obstacle is seen to hold the button back by
    // itself.
    const Case cases[] = {
        {8, false, false, false, true},  {9, false, false, false, true},
        {7, false, false, false, false}, {0, false, false, false, false},
        {8, true, false, false, false},  {8, false, true, false, false},
        {8, false, false, true, false},  // the auto-attack item owned
    };
    for (const Case& c : cases) {
        // A new run for each case keeps the stored drink flag of one case from deciding the next.
        test::GameRun run;  // nothing stored yet
        run.start();
        world_stats& w = run.world();
        eng::Object& drink = run.engine().scene()->CreateObject("drink");
        w.drinkbtn = &drink;
        singletone::Instance().On_tutorial = c.tutorial;
        w.IsInFever = c.fever;
        w.m_bIsWatchAdFever = c.ad_fever;
        run.find<player>().canAutoPlay = c.auto_play;
        for (int kind : {notice::money, notice::new_day, 9}) {  // 9 has no term
            // The button starts in the opposite state, so the notice has to act in both
            // directions: it shows a released button and hides one that is held back.
            drink.SetActive(!c.shown);
            w.effect_systemtext(kind);
            EXPECT_EQ(drink.active_self(), c.shown)
                << c.tutorial << c.fever << c.ad_fever << c.auto_play << kind;
        }
        EXPECT_EQ(w.IsShowDrinkBtn, c.shown ? 1 : 0);
        EXPECT_TRUE(run.store().has(keys::showdrink));  // the first start writes 0
        // The stored value must match the member, so the button's state is there for the next
        // start.
        EXPECT_EQ(run.store().get(keys::showdrink), c.shown ? 1 : 0);
    }
    // These cases use no fixture, so the settings are reset by hand once the loop is done.
    test::reset_settings();
}

TEST_F(Notices, EveryEffectPlaysItsTriggerAndSound) {
    struct Case {
        // Holds either a lambda that passes a number to effect() or a pointer to a member function
        // such as effect_damage. Both can be called with the world as their argument.
        std::function<void(world_stats&)> play;
        int object;
        const char* trigger;
        const char* list;  // "" none
        int sound;
    };
    const auto play = [](int n) { return [n](world_stats& w) { w.effect(n); }; };
    using namespace effect_object;
    const Case cases[] = {
        {play(effect::teleport), teleport, "teleport", "menu", menu_sound::teleport},
        {play(effect::sleep), general, "sleep", "menu", menu_sound::sleep},
        {play(effect::vaccine), general, "vaccine", "menu", menu_sound::vaccine},
        {play(effect::loot), general, "itemget", "", 0},
        {play(effect::fever), general, "fever", "effect", effect_sound::fever},
        {play(effect::money), general, "money", "effect", effect_sound::money},
        {play(effect::diamonds), general, "dia", "effect", effect_sound::money},
        {play(effect::celebration), general, "celebration", "effect", effect_sound::celebration},
        {&world_stats::effect_damage, general, "damage", "effect", effect_sound::damage},
        {&world_stats::effect_battle, general, "battle", "", 0},
        {&world_stats::effect_refresh, refresh, "refresh", "", 0},
        {&world_stats::effect_success, banners, "success", "", 0},
        {&world_stats::effect_level, banners, "levelup", "effect", effect_sound::celebration},
        {&world_stats::effect_complete, banners, "complete", "", 0},
        {&world_stats::effect_yum, banners, "yum", "menu", menu_sound::yum},
    };
    for (const Case& c : cases) {
        mark();
        c.play(world());
        // Counts the triggers on every object, while the next line looks at the expected one.
        // Together they rule out a second trigger sent elsewhere.
        EXPECT_EQ(events("trigger").size(), 1u) << c.trigger;
        EXPECT_EQ(triggers(effect_object_at(c.object)), std::vector<std::string>{c.trigger});
        std::vector<nlohmann::json> played = events("sound");
        if (std::string(c.list).empty()) {
            EXPECT_TRUE(played.empty()) << c.trigger;
        } else {
            // Stops here if the count is wrong, since the lines below index the first sound.
            ASSERT_EQ(played.size(), 1u) << c.trigger;
            EXPECT_EQ(played[0]["list"], c.list) << c.trigger;
            EXPECT_EQ(played[0]["index"], c.sound) << c.trigger;
        }
    }
}

TEST_F(Notices, AnUnlistedEffectDoesNothing) {
    // Numbers 7 and 9 are tried beside the ones out of range, so small numbers without an effect
    // must be ignored too.
    for (int n : {7, 9, -1, 100}) {
        mark();
        world().effect(n);
        EXPECT_TRUE(events("trigger").empty()) << n;
        EXPECT_TRUE(events("sound").empty()) << n;
    }
}

TEST_F(Notices, TheEffectObjectsPlayWhatTheyAreTriggered) {
    // Each trigger reaches a state of its own that plays and returns to rest.
    world().effect(effect::sleep);
    world().effect_level();
    world().effect_systemtext(notice::money);
    // A trigger is not a state yet; the animators need frames to run before they leave rest.
    run.frames(2);
    EXPECT_EQ(world().anim_effect_00->state(), "sleep");
    EXPECT_EQ(world().anim_effect_05->state(), "levelup");
    EXPECT_EQ(world().anim_effect_01->state(), "text");
    EXPECT_TRUE(world().effect_text->object().active());
    // After 180 frames the effects must be over. An effect that is made longer than that needs
    // more frames here.
    run.frames(60 * 3);
    for (auto* a :
         {world().anim_effect_00.get(), world().anim_effect_01.get(), world().anim_effect_05.get()})
        EXPECT_EQ(a->state(), "idle");
    EXPECT_FALSE(world().effect_text->object().active());
}

TEST_F(Notices, StartUpTakesEveryEffectAnimator) {
    // The position in this list is the effect object's index, so the animator at place i must sit
    // on object i. A new effect object needs a new member at the end of the list.
    const eng::Ref<eng::Animator> world_stats::*animators[] = {
        &world_stats::anim_effect_00, &world_stats::anim_effect_01, &world_stats::anim_effect_02,
        &world_stats::anim_effect_03, &world_stats::anim_effect_04, &world_stats::anim_effect_05};
    for (int i = 0; i < effect_object::count; ++i) {
        ASSERT_TRUE(world().*animators[i]) << i;
        EXPECT_EQ(&(world().*animators[i])->object(), &effect_object_at(i)) << i;
    }
}

namespace {

// Collects the screen rectangles of the texts a player could see. An inactive object ends the walk
// for everything below it, and a text that is empty or has no widget frame adds nothing, though
// its children are still visited.
std::vector<eng::Rect> shown_text_rects(const eng::Object& object) {
    std::vector<eng::Rect> out;
    if (!object.active()) return out;
    if (const auto* text = object.GetComponent<eng::Text>(); text && !text->text.empty())
        if (const auto frame = eng::widget_frame(object)) out.push_back(frame->screen_rect());
    for (const auto& child : object.children())
        for (const eng::Rect& r : shown_text_rects(*child)) out.push_back(r);
    return out;
}

// The comparisons are strict, so rectangles that just touch do not overlap: one that starts at 0
// with width 10 and another that starts at 10 are apart.
bool overlapping(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// Either order: a notice popping over an open screen, or a screen opening under a notice
// that still shows (the new day's line comes just before the first run's welcome).
TEST_F(Notices, TheLineNeverLiesOverTheTextOfAnOpenScreen) {
    const int opened[] = {screen::welcome,          screen::bank,     screen::settings,
                          screen::hero_stats,       screen::day_over, screen::hero_collapsed,
                          screen::tutorial_finished};
    // The inner box is measured and not the notice object around it, because the box is what would
    // cover a text.
    eng::Object& box = *notice_box().Find("box");
    for (const bool notice_first : {false, true}) {
        for (const int number : opened) {
            // Removes the screen of the step before, whose texts would otherwise be measured
            // again.
            world().ui_clear();
            if (notice_first) world().effect_systemtext(notice::new_day);
            world().ui_enter(number);
            if (!notice_first) world().effect_systemtext(notice::new_day);
            run.frames(2);
            ASSERT_TRUE(box.active()) << number;
            const eng::Rect place = eng::widget_frame(box)->screen_rect();
            int texts = 0;
            // Walks the whole array and not just the number opened, since a screen may show under
            // another number, as the settings do. Hidden screens add no rectangles.
            for (const auto& shown : world().ui_arr)
                for (const eng::Rect& text : shown_text_rects(*shown)) {
                    ++texts;
                    EXPECT_FALSE(overlapping(place, text))
                        << "screen " << number << (notice_first ? " opened under the notice" : "")
                        << ": text at " << text.x << "," << text.y;
                }
            // Without this, a screen whose texts were not found would pass as free of overlap.
            EXPECT_GT(texts, 0) << number;
        }
    }
}

TEST(NoticesAtTheFirstStart, TheNewDayLineLeavesTheWelcomeTextFree) {
    test::GameRun run;
    // Neither the welcome nor the notice is asked for here; both must come from the start of the
    // game itself.
    run.restart();
    world_stats& world = run.world();
    ASSERT_TRUE(world.ui_arr[screen::welcome]->active());
    eng::Object& box = *world.effect_object_arr[effect_object::notice_box]->Find("box");
    ASSERT_TRUE(box.active());
    const eng::Rect place = eng::widget_frame(box)->screen_rect();
    for (const eng::Rect& text : shown_text_rects(*world.ui_arr[screen::welcome]))
        EXPECT_FALSE(overlapping(place, text)) << text.x << "," << text.y;
}

TEST_F(Notices, WithNoScreenOpenTheLineStandsOverTheGame) {
    world().effect_systemtext(notice::bank);
    const eng::Rect place = eng::widget_frame(*notice_box().Find("box"))->screen_rect();
    const float middle = static_cast<float>(run.engine().screen_size().height) / 2;
    // With y growing over the height of the box, the two checks together say that the box spans
    // the middle of the screen.
    EXPECT_LT(place.y, middle);
    EXPECT_GT(place.y + place.h, middle);
}

TEST(TermFormat, FillsNumberedPlaceholders) {
    struct Case {
        const char* pattern;
        std::string out;
    };
    // A number may be used out of order or more than once. Whatever is not a plain number within
    // the two values given stays as written: {2} is past the end, { 0} holds a space and the last
    // brace is never closed.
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
    // The sign does not count as a digit, so -3 padded to two digits becomes -03.
    EXPECT_EQ(zero_padded(-3, 2), "-03");
    // The lowest value has no positive counterpart in 64 bits, so code that pads by negating the
    // number first would overflow here.
    EXPECT_EQ(zero_padded(INT64_MIN, 2), "-9223372036854775808");
}

}  // namespace
}  // namespace game
