/*
 * Runs the main scene with a real off-screen renderer behind the headless backend and keeps that
 * engine alive for a whole test suite. A suite derives from RenderedMain, calls start() once from
 * its own SetUpTestSuite and then works through the static helpers. The tests of a suite share one
 * scene, so whatever one leaves open or changed is there for the next.
 */
#pragma once
// The main scene drawn off-screen, one engine per test suite, for the tests that read the
// pixels of a frame. Each suite passes itself, so each gets its own engine.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/headless_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/world_stats.hpp"
#include "tests/common/temp_dir.hpp"
#include "tests/game/support/game_run.hpp"
#include "tests/game/town_support.hpp"

namespace game::test {

// The parameter only makes each instantiation a separate class with its own static members;
// nothing here uses Suite itself.
template <class Suite>
class RenderedMain : public ::testing::Test {
protected:
    /// Loads the main scene at 1920x1080 and runs it up to its first screen.
    static void start(const std::string& scratch) {
        // The settings singleton belongs to the process, so values from an earlier suite would
        // otherwise reach this one.
        reset_settings();
        saves_ = std::make_unique<test_support::TempDir>(scratch);
        auto renderer = std::make_unique<eng::SdlOffscreenRenderer>();
        // The plain pointer is taken before ownership moves to the backend, and then with the
        // backend to the engine. Both kept pointers are valid only while engine_ lives.
        renderer_ = renderer.get();
        auto backend = std::make_unique<eng::HeadlessBackend>(eng::ScreenSize{1920, 1080},
                                                              std::move(renderer));
        backend_ = backend.get();
        eng::EngineOptions o;
        o.data_root = source_dir() / "data";
        o.assets_root = source_dir() / "assets";
        o.data_dir = saves_->path();
        o.secret_file = *saves_ / "secret.key";
        o.seed = 1;
        o.screen = {1920, 1080};
        engine_ = std::make_unique<eng::Engine>(o, std::move(backend));
        engine_->clock().set(default_clock, 0, engine_->time().unscaled_time());
        // On failure this returns from start() alone, skipping the frames below.
        ASSERT_TRUE(engine_->load_scene("main"));
        // Four frames finish the start-up and the fifth brings the clock's first tick, as GameRun
        // describes.
        frames(5);
    }
    static void TearDownTestSuite() {
        // The engine goes first because its save folder lies in saves_, which is removed next.
        engine_.reset();
        saves_.reset();
    }

    /// Where the pictures to look at go: $SCRAPHEART_SCREENSHOTS, else ./screenshots.
    static std::filesystem::path screenshots_folder() {
        const char* dir = std::getenv("SCRAPHEART_SCREENSHOTS");
        // A variable that is set but empty counts as unset.
        const std::filesystem::path out = dir && *dir
                                              ? std::filesystem::path(dir)
                                              : std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(out);
        return out;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame();
    }
    static world_stats& world() { return *engine_->scene()->FindComponent<world_stats>(); }
    static eng::Object& at(const std::string& path) {
        eng::Object* o = engine_->scene()->Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // An object without a frame fails the test and yields an empty rectangle, so the caller can
    // carry on.
    static eng::Rect on_screen(const eng::Object& o) {
        const auto frame = o.GetComponent<eng::RectTransform>()->frame();
        EXPECT_TRUE(frame) << o.path();
        return frame ? frame->screen_rect() : eng::Rect{};
    }

    inline static std::unique_ptr<eng::Engine> engine_;
    inline static eng::SdlOffscreenRenderer* renderer_ = nullptr;
    inline static eng::HeadlessBackend* backend_ = nullptr;
    inline static std::unique_ptr<test_support::TempDir> saves_;
};

}  // namespace game::test
