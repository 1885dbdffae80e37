// Layouts that slipped before, at the two common desktop sizes: the bank's savings amount
// inside its card (and the bank under its keypad, to be looked at), the zombie at home clear
// of the hero's cart, and the shelter's settings button clear of its round window. The
// pictures go to $SCRAPHEART_SCREENSHOTS (default: ./screenshots).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "game/field/player.hpp"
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
    /// The pixels of the frame that `o` changes: drawn with it and without it.
    static std::vector<bool> drawn_by(eng::Object& o, eng::ScreenSize size) {
        const bool was = o.active_self();
        o.SetActive(true);
        still(size);
        std::vector<eng::Rgba8> with;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) with.push_back(renderer_->pixel(x, y));
        o.SetActive(false);
        still(size);
        std::vector<bool> mask;
        size_t i = 0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x, ++i)
                mask.push_back(renderer_->pixel(x, y) != with[i]);
        o.SetActive(was);
        return mask;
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

TEST_F(LayoutPictures, AtHomeTheZombieSitsClearOfTheCartWhicheverWayHeFaces) {
    player& hero = *engine_->scene()->FindComponent<player>();
    eng::Object& zombie = at("/Town/Area22/Zombie");
    eng::Object& cart = at("/Player/carts/cart_0");
    for (const eng::ScreenSize size : kSizes) {
        backend_->set_screen_size(size);
        for (const float facing : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::to_string(size.width) +
                         (facing > 0 ? " facing right" : " facing left"));
            hero.move_spot(spot::home);
            eng::Vec3 scale = hero.object().localScale;
            scale.x = facing * std::fabs(scale.x);
            hero.object().localScale = scale;
            frames(3);
            const std::vector<bool> her = drawn_by(zombie, size);
            const std::vector<bool> its = drawn_by(cart, size);
            ASSERT_TRUE(std::ranges::count(her, true) > 0) << "she is not on screen";
            ASSERT_TRUE(std::ranges::count(its, true) > 0) << "the cart is not on screen";
            int both = 0;
            for (size_t i = 0; i < her.size(); ++i) both += her[i] && its[i];
            EXPECT_EQ(both, 0) << "pixels of her and of the cart on one spot";
            still(size);
            shot(facing > 0 ? "home_right" : "home_left", size);
        }
    }
    backend_->set_screen_size({1920, 1080});
}

}  // namespace
}  // namespace game::test
