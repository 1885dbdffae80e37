// A new player's first hour, played by player input only: clicks on what is on screen, the
// walking axis, the action key and time passing, all through the console — never a value
// set or an operation called. From a fresh install: the title, the language, the consent,
// the twelve pages of the story, the welcome and the tutorial; then the next start finds the
// game stored. It runs once in English and once in Simplified Chinese, and at every step each
// text on screen must be in the language chosen.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/console/console.hpp"
#include "engine/ui/text.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using json = nlohmann::json;

/// The code point of `s` at `i`, moving `i` past it (a broken sequence's bytes count one by
/// one).
char32_t next_code_point(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t length = lead < 0x80         ? 1
                    : (lead >> 5) == 6  ? 2
                    : (lead >> 4) == 14 ? 3
                    : (lead >> 3) == 30 ? 4
                                        : 1;
    if (i + length > s.size()) length = 1;
    char32_t c = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3f);
    i += length;
    return c;
}

bool is_cjk(char32_t c) {
    return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff);
}

bool is_latin_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The text without its colour tags.
std::string without_tags(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' &&
            (text.compare(i, 7, "<color=") == 0 || text.compare(i, 8, "</color>") == 0)) {
            i = text.find('>', i);
            if (i == std::string::npos) break;
            continue;
        }
        plain.push_back(text[i]);
    }
    return plain;
}

/// Whether a text a player reads belongs to the language: an English one holds no Chinese
/// character; a Chinese one no English word (a lone letter, as in "x2" or "lv", passes).
/// The languages' names on their buttons are written in their own language.
bool in_language(const std::string& text, bool chinese) {
    for (const char* own_name : {"English", "简体中文", "繁體中文"})
        if (text == own_name) return true;
    const std::string plain = without_tags(text);
    int letters_in_a_row = 0;
    for (size_t i = 0; i < plain.size();) {
        const char32_t c = next_code_point(plain, i);
        if (!chinese && is_cjk(c)) return false;
        letters_in_a_row = is_latin_letter(c) ? letters_in_a_row + 1 : 0;
        if (chinese && letters_in_a_row > 2) return false;
    }
    return true;
}

/// The player's hands and eyes: every request goes through the console, and one that fails
/// stops the play with the console's answer.
class Player {
public:
    Player(test::GameRun& run, bool chinese)
        : run_(run), console_(run.engine()), chinese_(chinese) {}

    json ask(const json& request) {
        const json answer = console_.handle(request);
        if (!answer.value("ok", false))
            throw std::runtime_error(request.dump() + " answered " + answer.dump());
        return answer.value("value", json());
    }
    json get(const std::string& path) { return ask({{"op", "get"}, {"path", path}}); }
    json stored(const std::string& key) {
        return ask({{"op", "prefs_get"}, {"key", key}, {"secure", true}});
    }

    /// Clicks the button at `path`, as the pointer would, then lets a frame pass.
    void click(const std::string& path) {
        ask({{"op", "click"}, {"object", path}});
        frames(1);
        check_texts("after clicking " + path);
    }
    /// Lets time pass until the value at `path` is `value`: a player waits for what he sees.
    void wait_for(const std::string& path, const json& value, double seconds = 60) {
        ask({{"op", "frames"},
             {"n", static_cast<int>(seconds * 60)},
             {"until", {{"path", path}, {"value", value}}}});
        check_texts("once " + path + " was " + value.dump());
    }
    /// Walks one way (-1 left, 1 right) until the value at `path` is `value`, then stops.
    void walk(int direction, const std::string& path, const json& value) {
        ask({{"op", "axis"}, {"value", direction}});
        wait_for(path, value);
        ask({{"op", "axis"}, {"value", 0}});
        frames(30);  // he comes to rest
    }
    /// Holds the action key until the value at `path` is `value`.
    void hold_action(const std::string& path, const json& value) {
        ask({{"op", "action"}, {"held", true}});
        wait_for(path, value);
        ask({{"op", "action"}, {"held", false}});
        frames(1);
    }
    /// Presses the action key once.
    void press_action() {
        ask({{"op", "action"}, {"held", true}});
        frames(1);
        ask({{"op", "action"}, {"held", false}});
        frames(1);
        check_texts("after the action key");
    }
    void frames(int n) { ask({{"op", "frames"}, {"n", n}}); }
    void language_chosen() { chosen_ = true; }

    /// From the language's choice on, every text on screen is in it.
    void check_texts(const std::string& when) {
        if (!chosen_) return;
        run_.engine().scene()->for_each_object([&](eng::Object& o) {
            const eng::Text* text = o.GetComponent<eng::Text>();
            if (!text || !o.active() || text->color.a <= 0) return;
            if (!in_language(text->text, chinese_))
                ADD_FAILURE() << o.path() << " shows \"" << text->text << "\" " << when;
        });
    }

private:
    test::GameRun& run_;
    eng::Console console_;
    bool chinese_;
    bool chosen_ = false;
};

struct Language {
    const char* name;
    const char* button;  ///< the title's language button
    bool chinese;
};

/// The title to the welcome of a new player.
void title_to_welcome(Player& p, const Language& language) {
    p.wait_for("/Canvas/Splash.visible", false);
    p.click("/Canvas/Intro/menu/btn_language");
    p.language_chosen();
    p.click(std::string("/Canvas/pop_lang_selet/panel/") + language.button);
    p.click("/Canvas/pop_lang_selet/panel/close");
    EXPECT_EQ(p.get("singletone.lang_num"), std::string(language.button).back() - '0');
    // Start asks for consent first; agreeing starts the story.
    p.click("/Canvas/Intro/menu/btn_game_start");
    p.click("/Canvas/GDPR/privacyWindow/panel/agree");
    for (int page = 0; page < 12; ++page) {
        char shown[64];
        std::snprintf(shown, sizeof shown, "/Canvas/pop_intro/pages/page_%02d.visible", page);
        p.wait_for(shown, true);
        // The next button takes the click once it has grown in.
        p.wait_for("/Canvas/pop_intro/btn_next.localScale", json::array({1, 1, 1}));
        p.click("/Canvas/pop_intro/btn_next");
    }
    p.wait_for("/ScreenUI/SubUI/welcome.visible", true);
    EXPECT_EQ(p.get("singletone.first_time"), 0);
    EXPECT_EQ(p.get("singletone.On_tutorial"), 0);
    p.click("/ScreenUI/SubUI/welcome/frame/go");
}

/// The sign at `path` is on show, and one in the town stands over where he has walked to.
void expect_sign_here(Player& p, const std::string& path) {
    EXPECT_EQ(p.get(path + ".visible"), true) << path;
    if (path.rfind("/Town/", 0) == 0) {
        const double away =
            p.get(path + ".position")[0].get<double>() - p.get("/Player.position")[0].get<double>();
        EXPECT_LT(std::abs(away), 2.5) << path << " stands " << away << " from him";
    }
}

/// The step is the current one and its pointing sign leads where he has come to do it.
void expect_guided(Player& p, int step) {
    const json sign =
        p.get("Tutorial_script.tutorial_arr[" + std::to_string(step) + "].sign_object");
    ASSERT_TRUE(sign.is_object()) << "step " << step << " has no sign";
    EXPECT_EQ(p.get("singletone.On_tutorial"), step);
    expect_sign_here(p, sign["object"].get<std::string>());
}

/// Step 0: the practice pile on the right of the room, broken with the held action key.
void break_the_practice_pile(Player& p) {
    p.walk(1, "/Town/Area22/Tutorial_pile/hp.visible", true);
    expect_guided(p, 0);
    p.hold_action("/Town/Area22/Tutorial_pile.active", false);
    EXPECT_EQ(p.get("singletone.On_tutorial"), 1);
}

/// Steps 1 to 3: the generator, the medicine machine and the coin machine, each repaired in
/// the dialog its wreck opens, with a piece of the junk the pile gave.
void repair_the_machines(Player& p) {
    struct Wreck {
        const char* collider;   ///< where the action button opens its repair dialog
        const char* sub_panel;  ///< the dialog's part for this machine
    };
    const Wreck wrecks[] = {
        {"/Town/Area22/Machine_generator/broken/repair_ZHP_col", "sub_10_repair_zhp"},
        {"/Town/Area22/Machine_drug/broken/repair_drug_col", "sub_09_repair_drug"},
        {"/Town/Area22/Machine_gold/broken/repair_gold_col", "sub_08_repair_gold"},
    };
    const std::string dialog = "/ScreenUI/SubUI/repair/frame/content/";
    int step = 1;
    for (const Wreck& wreck : wrecks) {
        SCOPED_TRACE(wreck.sub_panel);
        ASSERT_EQ(p.get(std::string(wreck.collider) + ".visible"), true);
        const bool on_the_right =
            p.get(std::string(wreck.collider) + ".position")[0].get<double>() >
            p.get("/Player.position")[0].get<double>();
        p.walk(on_the_right ? 1 : -1, dialog + wreck.sub_panel + ".active", true);
        expect_guided(p, step);
        p.press_action();
        p.wait_for("/ScreenUI/SubUI/repair.visible", true);
        p.click(dialog + wreck.sub_panel + "/repair");
        EXPECT_EQ(p.get("/ScreenUI/SubUI/repair.visible"), false);
        EXPECT_EQ(p.get("singletone.On_tutorial"), ++step);
    }
    EXPECT_EQ(p.get("Tutorial_script.repair_machine"), json::array({1, 1, 1}));
    EXPECT_GE(p.get("world_stats.gold").get<int64_t>(), 15000);
    EXPECT_GE(p.get("world_stats.drug").get<int64_t>(), 200);
}

/// Step 4: a vaccine from the vaccine machine, and her change to its end.
void first_change(Player& p) {
    p.walk(-1, "player.coll_num", 30);
    expect_guided(p, 4);
    p.press_action();
    p.wait_for("/ScreenUI/SubUI/machine_vaccine.visible", true);
    p.click("/ScreenUI/SubUI/machine_vaccine/frame/vaccine/kinds/kind_0");
    p.click("/ScreenUI/SubUI/machine_vaccine/frame/vaccine/make");
    EXPECT_EQ(p.get("world_stats.zombie_change_ing"), 1);
    p.wait_for("/ScreenUI/SubUI/new_form.visible", true, 11 * 60);
    p.click("/ScreenUI/SubUI/new_form/frame/close");
    EXPECT_EQ(p.get("singletone.On_tutorial"), 5);
}

/// Step 5: her diary, from its new button; it opens the way out of the house.
void open_the_diary(Player& p) {
    expect_guided(p, 5);
    p.click("/HUD/Menu/Diary");
    EXPECT_EQ(p.get("singletone.On_tutorial"), 6);
    p.click("/ScreenUI/SubUI/diary/frame/close");
}

/// Through the way out on the right of the yard, to the street.
void out_to_the_street(Player& p) {
    p.walk(1, "player.coll", 2);  // the action button turns into "travel"
    if (p.get("singletone.On_tutorial") == 6)
        expect_sign_here(p, "/Town/Area22/TutorialSigns/Sign_6_way_out");
    p.press_action();
    EXPECT_EQ(p.get("world_stats.playerGPS"), 20);
}

/// Step 6: the junk shop in the street buys the cart's load.
void sell_at_the_junk_shop(Player& p) {
    out_to_the_street(p);
    p.walk(1, "player.coll_num", 17);
    expect_guided(p, 6);
    p.press_action();
    p.wait_for("/ScreenUI/SubUI/junk_shop.visible", true);
    const int64_t coins = p.get("world_stats.gold").get<int64_t>();
    p.click("/ScreenUI/SubUI/junk_shop/frame/content/sell_all");
    EXPECT_GT(p.get("world_stats.gold").get<int64_t>(), coins + 1000)
        << "the sale and the step's 1000";
    EXPECT_EQ(p.get("singletone.On_tutorial"), 7);
    p.click("/ScreenUI/SubUI/junk_shop/frame/close");
}

/// Step 7: the map, from the mini-map, and its home ticket; the finished screen.
void ticket_home(Player& p) {
    expect_guided(p, 7);
    p.click("/HUD/Map");
    EXPECT_EQ(p.get("/ScreenUI/SubUI/map/frame/content/home/tutorial_sign.visible"), true);
    p.click("/ScreenUI/SubUI/map/frame/content/home");
    EXPECT_EQ(p.get("world_stats.playerGPS"), 22);
    p.wait_for("/ScreenUI/SubUI/tutorial_done.visible", true);
    p.click("/ScreenUI/SubUI/tutorial_done/frame/ok");
    EXPECT_EQ(p.get("singletone.On_tutorial"), 8);
    EXPECT_EQ(p.get("singletone.first_time"), 1);
}

/// A free day: out through the street and the shelter to the scrapyard, where a held swing
/// on the walk breaks the first junk pile into the empty cart.
void a_free_day(Player& p) {
    out_to_the_street(p);
    for (const int area : {21, 0}) {
        p.walk(1, "world_stats.playerGPS_target", area);
        p.walk(1, "player.coll", 2);
        p.press_action();
        EXPECT_EQ(p.get("world_stats.playerGPS"), area);
    }
    ASSERT_EQ(p.get("inven_stats.inven_arr[0].stats"), 0) << "the junk shop bought everything";
    p.ask({{"op", "action"}, {"held", true}});
    p.walk(1, "inven_stats.inven_arr[0].stats", 1);
    p.ask({{"op", "action"}, {"held", false}});
}

/// The next start: straight into the game, the tutorial over and stored.
void next_start(Player& p, int64_t coins) {
    p.wait_for("/Canvas/Splash.visible", false);
    EXPECT_EQ(p.stored("PlayerGold"), std::to_string(coins));
    p.ask({{"op", "click"}, {"object", "/Canvas/Intro/menu/btn_game_start"}});
    EXPECT_EQ(p.get("/Canvas/pop_intro.visible"), false) << "no story the second time";
    EXPECT_EQ(p.get("/Canvas/pop_loading.visible"), true);
    p.wait_for("world_stats.day", 2);  // every start is a new day
    p.frames(2);                       // the start-up's last steps
    EXPECT_EQ(p.get("/ScreenUI/SubUI/welcome.visible"), false);
    EXPECT_EQ(p.get("/HUD/Tutorial.visible"), false) << "the step panel is gone";
    EXPECT_EQ(p.get("singletone.On_tutorial"), 8);
    EXPECT_EQ(p.get("singletone.first_time"), 1);
    EXPECT_EQ(p.stored("On_tutorial_v2"), "8");
    EXPECT_EQ(p.stored("first_time"), "1");
    EXPECT_EQ(p.stored("Tuto_completed"), "1,1,1,1,1,1,1,1");
    EXPECT_EQ(p.stored("Repair_machine"), "1,1,1");
    EXPECT_GE(p.get("world_stats.gold").get<int64_t>(), coins) << "the coin machine pays on";
    EXPECT_EQ(p.get("Tutorial_script.repair_machine"), json::array({1, 1, 1}));
    for (const char* machine : {"Machine_gold", "Machine_drug", "Machine_generator"}) {
        const std::string at = std::string("/Town/Area22/") + machine;
        EXPECT_EQ(p.get(at + "/working.visible"), true) << machine;
        EXPECT_EQ(p.get(at + "/broken.visible"), false) << machine;
    }
    EXPECT_EQ(p.get("/HUD/Menu/Diary.visible"), true);
    EXPECT_EQ(p.get("/Town/Area22/Passages/gooutGo.visible"), true) << "the way out stays open";
}

TEST(FirstHour, ANewPlayerGoesThroughByPlayerInputAlone) {
    for (const Language& language :
         {Language{"English", "lang_1", false}, Language{"Simplified Chinese", "lang_0", true}}) {
        SCOPED_TRACE(language.name);
        test::GameRun run;
        run.engine().load_scene("title");
        int64_t coins = 0;
        try {
            Player p(run, language.chinese);
            title_to_welcome(p, language);
            break_the_practice_pile(p);
            repair_the_machines(p);
            first_change(p);
            open_the_diary(p);
            sell_at_the_junk_shop(p);
            ticket_home(p);
            a_free_day(p);
            coins = p.get("world_stats.gold").get<int64_t>();
            p.ask({{"op", "quit"}});
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        // The next start, as a new process: the settings singleton begins anew.
        test::reset_settings();
        run.open();
        run.engine().load_scene("title");
        try {
            Player p(run, language.chinese);
            p.language_chosen();
            next_start(p, coins);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(FirstHour, TextsAreToldApartByLanguage) {
    struct Case {
        const char* text;
        bool chinese;
        bool in;
    };
    const Case cases[] = {
        {"Good morning! Day 01", false, true},
        {"早安！第01天", false, false},
        {"早安！第01天", true, true},
        {"Good morning", true, false},
        {"lv.1", true, true},
        {"x2 已完成", true, true},
        {"<color=red>100</color> 金币", true, true},
        {"<color=red>100 coins</color>", true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(in_language(c.text, c.chinese), c.in) << c.text;
}

}  // namespace
}  // namespace game
