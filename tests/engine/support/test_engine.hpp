/*
 * Builds the options from a data folder, creates the engine on a 1920 × 1080 headless backend with
 * a fixed seed, and loads the scene "none" in the constructor, so scene() has something to
 * dereference at once. Time moves only when a test calls frames().
 */
#pragma once
// A headless engine with an empty running scene, for tests that build their own objects.

#include <filesystem>
#include <memory>

#include "engine/backend/headless_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace eng::test {

inline std::filesystem::path test_data_root() {
    return SCRAPHEART_TEST_DATA;
}

inline EngineOptions test_options(const std::filesystem::path& data_root) {
    EngineOptions options;
    options.data_root = data_root;
    options.assets_root = data_root / "assets";
    options.seed = 1;
    return options;
}

struct TestEngine {
    explicit TestEngine(std::filesystem::path data_root = test_data_root())
        : engine(test_options(data_root),
                 std::make_unique<HeadlessBackend>(ScreenSize{1920, 1080})) {
        engine.load_scene("none");
    }
    // Asks the engine on each call; a reference kept from before another load_scene may be stale.
    Scene& scene() { return *engine.scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    Engine engine;
};

}  // namespace eng::test
