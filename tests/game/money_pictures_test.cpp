// The money counters drawn: the longest amount each can show, and the longest it shows
// before it shrinks, stay inside their label, clear of the icon, in glyphs that can be read.
// The pictures go to $SCRAPHEART_SCREENSHOTS (default: ./screenshots).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/headless_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/world_stats.hpp"
#include "support/game_run.hpp"
#include "support/rendered_main.hpp"
#include "town_support.hpp"

namespace game::test {
namespace {

namespace fs = std::filesystem;

/// Where a drawn text's light pixels lie, in screen pixels.
struct Ink {
    int left = std::numeric_limits<int>::max(), right = -1;
    int top = std::numeric_limits<int>::max(), bottom = -1;
    bool found() const { return right >= 0; }
    int height() const { return bottom - top + 1; }
};

class MoneyCounterPictures : public RenderedMain<MoneyCounterPictures> {
protected:
    static void SetUpTestSuite() {
        start("scrapheart-money-shots");
        world().ui_clear();
    }
    /// The white text's pixels between the icon and the counter's right edge, in the band
    /// of the label.
    static Ink ink(const eng::Rect& icon, const eng::Rect& counter, const eng::Rect& label) {
        Ink out;
        const int from = static_cast<int>(icon.x + icon.w) + 1;
        const int to = static_cast<int>(counter.x + counter.w);
        for (int y = static_cast<int>(label.y); y < static_cast<int>(label.y + label.h); ++y)
            for (int x = from; x < to; ++x) {
                const eng::Rgba8 p = renderer_->pixel(x, y);
                if (std::min({p.r, p.g, p.b}) < 200) continue;
                out.left = std::min(out.left, x);
                out.right = std::max(out.right, x);
                out.top = std::min(out.top, y);
                out.bottom = std::max(out.bottom, y);
            }
        return out;
    }
};

TEST_F(MoneyCounterPictures, TheLongestAmountsStayReadableInsideTheirLabels) {
    constexpr int64_t top64 = std::numeric_limits<int64_t>::max();
    constexpr int32_t top32 = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        int64_t gold;
        int32_t dia, drug;
    };
    const Case cases[] = {
        {"unshrunk", 9999999999, 9999, 999999},  // the longest texts at the label's own size
        {"shrunk", 10000000000, 10000, 1000000},
        {"largest", top64, top32, top32},
        {"most_negative", std::numeric_limits<int64_t>::min(), std::numeric_limits<int32_t>::min(),
         std::numeric_limits<int32_t>::min()},
    };
    const char* const counters[] = {"/HUD/Money/Coins", "/HUD/Money/Diamonds",
                                    "/HUD/Money/Medicine"};
    const char* dir = std::getenv("SCRAPHEART_SCREENSHOTS");
    const fs::path out = dir && *dir ? fs::path(dir) : fs::current_path() / "screenshots";
    fs::create_directories(out);
    world_stats& w = world();
    const int32_t own = w.text_gold->fontSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto* counter : {w.text_gold.get(), w.text_dia.get(), w.text_drug.get()})
            counter->fontSize = own;  // each case starts unshrunk
        w.gold = c.gold;
        w.dia = c.dia;
        w.drug = c.drug;
        w.check_moneyData();
        frames(2);
        std::string error;
        EXPECT_TRUE(backend_->screenshot(out / (std::string("money_") + c.name + ".png"), error))
            << error;
        for (const char* path : counters) {
            const eng::Object& counter = *engine_->scene()->Find(path);
            const eng::Rect box = on_screen(counter);
            const eng::Rect icon = on_screen(*counter.Find("Icon"));
            const eng::Rect label = on_screen(*counter.Find("Text"));
            const Ink text = ink(icon, box, label);
            ASSERT_TRUE(text.found()) << path << ": no text drawn";
            EXPECT_GE(text.left, static_cast<int>(label.x) - 1) << path << " spills past its label";
            EXPECT_LE(text.right, static_cast<int>(label.x + label.w) + 1) << path;
            // Digits at least this tall read at arm's length; the old shrink drew 4.
            EXPECT_GE(text.height(), 9)
                << path << ": " << counter.Find("Text")->GetComponent<eng::Text>()->text;
        }
    }
}

}  // namespace
}  // namespace game::test
