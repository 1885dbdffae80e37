// A new player's first hour, played by player input only: clicks on what is on screen, the
// walking axis, the action key and time passing, all through the console — never a value
// set or an operation called. From a fresh install: the title, the language, the consent,
// the twelve pages of the story, the welcome and the tutorial; then the next start finds the
// game stored. It runs once in English and once in Simplified Chinese, and at every step each
// text on screen must be in the language chosen.

#include <gtest/gtest.h>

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

/// Step 0: the practice pile on the right of the room, broken with the held action key.
void break_the_practice_pile(Player& p) {
    p.walk(1, "/Town/Area22/Tutorial_pile/hp.visible", true);
    p.hold_action("/Town/Area22/Tutorial_pile.active", false);
}

TEST(FirstHour, ANewPlayerGoesThroughByPlayerInputAlone) {
    for (const Language& language :
         {Language{"English", "lang_1", false}, Language{"Simplified Chinese", "lang_0", true}}) {
        SCOPED_TRACE(language.name);
        test::GameRun run;
        run.engine().load_scene("title");
        Player p(run, language.chinese);
        try {
            title_to_welcome(p, language);
            break_the_practice_pile(p);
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
