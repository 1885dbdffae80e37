#pragma once
// What runs underneath a scene: the headless backend (no window, no sound; the console and
// every test) or the SDL2 backend (window, drawing, text, sound, input). The same scene
// runs on both.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

class Input;
class Scene;
class AudioOutput;
class Assets;

struct ScreenSize {
    int width = 1920, height = 1080;
};

class Backend {
public:
    virtual ~Backend() = default;
    /// The catalogue that names pictures and sounds; the engine calls it once it is scanned.
    virtual void use_assets(const Assets&) {}
    /// Gathers this frame's input.
    virtual void poll(Input& input) = 0;
    /// Draws the frame (or nothing, headless without rendering).
    virtual void present(const Scene& scene) = 0;
    /// Writes the last drawn frame as PNG; false with `error` when it cannot.
    virtual bool screenshot(const std::filesystem::path& file, std::string& error) = 0;
    virtual ScreenSize screen_size() const = 0;
    /// The window was closed (windowed backends).
    virtual bool quit_requested() const { return false; }
    virtual AudioOutput& audio() = 0;
    /// The languages the user's system prefers, most wanted first ("zh_TW", "en-GB").
    /// None: no preference.
    virtual std::vector<std::string> preferred_locales() const { return {}; }
};

}  // namespace eng
