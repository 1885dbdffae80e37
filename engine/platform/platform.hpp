#pragma once
// The services of the device around the game, one set per engine: the save store, the
// native host, advertisements, the browser and HTTP. Their results reach the game on the
// main thread, in the drain that Engine::frame runs before the scene's frame.

#include <filesystem>

#include "engine/platform/ads.hpp"
#include "engine/platform/browser.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/main_queue.hpp"
#include "engine/platform/native_host.hpp"
#include "engine/platform/prefs.hpp"

namespace eng {

class Engine;

struct PlatformOptions {
    std::filesystem::path data_dir;
    std::filesystem::path secret_file;
    bool volatile_store = false;
    /// A desktop session: addresses open in the browser and HTTP reaches the network.
    bool desktop = false;
};

class Platform {
public:
    Platform(Engine& engine, const PlatformOptions& options);

    /// Delivers what finished since the last frame (advertisement outcomes, HTTP answers).
    void frame() { main.drain(); }

    MainQueue main;  // first: the services below post into it
    Prefs prefs;
    NativeHost native;
    Ads ads;
    Browser browser;
    Http http;
};

}  // namespace eng
