// Layouts that slipped before, at the two common desktop sizes: the bank's savings amount
// inside its card (and the bank under its keypad, to be looked at), and the hero's cart clear of
// the zombie as he comes home. The pictures go to $SCRAPHEART_SCREENSHOTS (default: ./screenshots).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/currency.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "support/game_run.hpp"
#include "support/rendered_main.hpp"
#include "town_support.hpp"

namespace game::test {
namespace {

namespace fs = std::filesystem;

const eng::ScreenSize kSizes[] = {{1280, 720}, {1920, 1080}};

class LayoutPictures : public RenderedMain<LayoutPictures> {
protected:
    static void SetUpTestSuite() {
        start("scrapheart-layout-shots");
        out_ = screenshots_folder();
        world().ui_clear();
    }
    static void shot(const std::string& name, eng::ScreenSize size) {
        std::string error;
        const std::string file =
            name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        EXPECT_TRUE(backend_->screenshot(out_ / file, error)) << error;
    }
    /// Draws the frame again at the same moment, so that only what the test changed moves;
    /// twice, as a changed text is baked on the first pass.
    static void still(eng::ScreenSize size) {
        for (int i = 0; i < 2; ++i) renderer_->draw(*engine_->scene(), size);
    }
    inline static fs::path out_;
};

TEST_F(LayoutPictures, TheSavingsAmountStaysInsideItsCard) {
    const int64_t amounts[] = {1000000, 0, 9999999999, std::numeric_limits<int64_t>::max()};
    world_stats& w = world();
    w.ui_enter(screen::bank);
    frames(60);  // it has opened
    const eng::Object& card = at("/ScreenUI/SubUI/bank/frame/content/bank_board/savings");
    const eng::Object& value = *card.Find("value");
    for (const eng::ScreenSize size : kSizes) {
        backend_->set_screen_size(size);
        for (const int64_t amount : amounts) {
            SCOPED_TRACE(std::to_string(size.width) + " " + std::to_string(amount));
            // The bank writes its amounts as the counters do; the layout is what is measured.
            const std::string shown = Currency::currency(amount);
            w.text_savings[8]->text = shown;
            frames(2);
            w.text_savings[8]->text.clear();
            still(size);
            const eng::Rect box = on_screen(card);
            const eng::Rect band = on_screen(value);
            const int top = static_cast<int>(band.y), bottom = static_cast<int>(band.y + band.h);
            std::vector<eng::Rgba8> bare;
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < size.width; ++x) bare.push_back(renderer_->pixel(x, y));
            w.text_savings[8]->text = shown;
            still(size);
            int left = std::numeric_limits<int>::max(), right = -1;
            size_t i = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < size.width; ++x, ++i) {
                    if (renderer_->pixel(x, y) == bare[i]) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            ASSERT_GE(right, 0) << "no amount drawn";
            EXPECT_GE(left, static_cast<int>(box.x)) << "the amount spills left of its card";
            EXPECT_LE(right, static_cast<int>(box.x + box.w)) << "the amount spills right";
        }
        shot("bank", size);
    }
    w.ui_enter(screen::keypad);
    frames(60);
    for (const eng::ScreenSize size : kSizes) {
        backend_->set_screen_size(size);
        frames(2);
        shot("bank_keypad", size);
    }
    w.ui_clear();
    backend_->set_screen_size({1920, 1080});
}

}  // namespace
}  // namespace game::test
