#pragma once
// An engine on the headless backend with the empty scene and a fixed seed: the ground the
// engine's own benchmarks build their scenes on.

#include <memory>

#include "engine/backend/headless_backend.hpp"
#include "engine/core/engine.hpp"

namespace bench {

inline std::unique_ptr<eng::Engine> make_engine() {
    eng::EngineOptions options;
    options.seed = 1;
    auto engine = std::make_unique<eng::Engine>(
        options, std::make_unique<eng::HeadlessBackend>(eng::ScreenSize{1920, 1080}));
    engine->load_scene("none");
    return engine;
}

}  // namespace bench
