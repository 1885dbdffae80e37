// Every text reads at the smallest common desktop size: with the HUD alone and with each
// screen open, drawn off-screen at 1280x720, no text is drawn smaller than 14 px (after a
// line too wide for its box was narrowed); the title's windows and story pages as laid out.
// And texts that name no family take the game's.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/draw_list_builder.hpp"
#include "game/core/ids.hpp"
#include "support/rendered_main.hpp"

namespace game::test {
namespace {

constexpr eng::ScreenSize kSmallest{1280, 720};
constexpr float kLeast = 14;

class TextSizePictures : public RenderedMain<TextSizePictures> {
protected:
    static void SetUpTestSuite() {
        start("scrapheart-text-size");
        backend_->set_screen_size(kSmallest);
    }

    /// Empty when the frame's texts are large enough; else what is too small, one a line.
    static std::string too_small(const std::string& shown) {
        frames(2);
        std::string out;
        const eng::DrawList list = eng::build_draw_list(*engine_->scene(), kSmallest);
        for (const eng::DrawCommand& c : list.commands)
            if (c.kind == eng::DrawCommand::Kind::Text && c.text.font_size < kLeast)
                out += "\n  " + shown + ": \"" + c.text.text + "\" at " +
                       std::to_string(c.text.font_size) + " px";
        const eng::RenderStats& drawn = renderer_->stats();
        if (out.empty() && drawn.smallest_text < kLeast) {
            const auto i = static_cast<size_t>(drawn.smallest_text_command);
            out += "\n  " + shown + ": \"" +
                   (i < list.commands.size() ? list.commands[i].text.text : "?") +
                   "\" narrowed to " + std::to_string(drawn.smallest_text) + " px";
        }
        return out;
    }
};

TEST_F(TextSizePictures, NoTextOfTheHudOrOfAnyScreenIsSmallerThan14Pixels) {
    world().ui_clear();
    frames(60);
    std::string problems = too_small("the HUD");
    EXPECT_GT(renderer_->stats().smallest_text, 0) << "the HUD draws texts";
    for (int n = 0; n < screen::count; ++n) {
        world().ui_clear();
        world().ui_enter(n);
        frames(30);  // opened, its fades and slides done
        problems += too_small("screen " + std::to_string(n));
    }
    world().ui_clear();
    EXPECT_TRUE(problems.empty()) << "texts too small at 1280x720:" << problems;
}

TEST(TitleTextSize, NoTextOfTheTitlesWindowsOrStoryPagesIsSmallerThan14Pixels) {
    GameRun run(kSmallest);
    ASSERT_TRUE(run.engine().load_scene("title"));
    run.frames(2);
    eng::Scene& title = *run.engine().scene();
    std::string problems;
    int texts = 0;
    const auto check = [&](const std::string& shown) {
        run.frames(2);
        for (const eng::DrawCommand& c : eng::build_draw_list(title, kSmallest).commands)
            if (c.kind == eng::DrawCommand::Kind::Text && ++texts && c.text.font_size < kLeast)
                problems += "\n  " + shown + ": \"" + c.text.text + "\" at " +
                            std::to_string(c.text.font_size) + " px";
    };
    check("the title");
    for (const char* window : {"pop_other_games", "pop_lang_selet", "GDPR", "pop_loading"}) {
        eng::Object* w = title.Find(std::string("Canvas/") + window);
        ASSERT_TRUE(w) << window;
        w->SetActive(true);
        check(window);
        w->SetActive(false);
    }
    eng::Object& story = *title.Find("Canvas/pop_intro");
    story.SetActive(true);
    eng::Object& pages = *story.Find("pages");
    pages.SetActive(true);
    for (const auto& page : pages.children()) page->SetActive(false);
    for (const auto& page : pages.children()) {
        page->SetActive(true);
        check(page->name());
        page->SetActive(false);
    }
    EXPECT_GT(texts, 40) << "the windows and pages were drawn";
    EXPECT_TRUE(problems.empty()) << "texts too small at 1280x720:" << problems;
}

TEST_F(TextSizePictures, TextsThatNameNoFamilyAreDrawnInTheGamesTypeface) {
    world().ui_clear();
    world().ui_enter(screen::bank);
    frames(2);
    int texts = 0;
    for (const eng::DrawCommand& c : eng::build_draw_list(*engine_->scene(), kSmallest).commands)
        if (c.kind == eng::DrawCommand::Kind::Text) {
            ++texts;
            EXPECT_EQ(c.text.font, "Comfortaa") << c.text.text;  // data/config/fonts.json
        }
    EXPECT_GT(texts, 10);
    world().ui_clear();
}

}  // namespace
}  // namespace game::test
