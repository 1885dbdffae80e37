#pragma once
// The play backend: a landscape, resizable window (F11 or --fullscreen for full screen) at
// 60 frames a second with vsync, drawing through SDL's renderer; input from the keyboard,
// mouse, touch and gamepads (F12 asks for a screenshot); sound through SDL2_mixer.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/backend.hpp"
#include "engine/render/draw_list.hpp"

namespace eng {

class Assets;

struct SdlOptions {
    std::string title = "Scrapheart";
    /// The window's size in points; 0 x 0 fits a 16:9 window to the desktop.
    ScreenSize size = {0, 0};
    bool fullscreen = false;
    /// Frames a second: vsync where the display refreshes at this rate, else a timer;
    /// 0 draws as fast as it can (benchmarks).
    int frame_rate = 60;
};

/// No window could be opened (no display, no video driver).
struct DisplayUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SdlBackend final : public Backend {
public:
    /// Opens the window; throws DisplayUnavailable when there is no display.
    explicit SdlBackend(SdlOptions options);
    ~SdlBackend() override;

    void use_assets(const Assets& assets) override;
    void poll(Input& input) override;
    /// Draws the scene's draw list and shows it, paced to the frame rate.
    void present(const Scene& scene) override;
    void present(const DrawList& list, const Assets& assets);
    bool screenshot(const std::filesystem::path& file, std::string& error) override;
    /// The drawable size in pixels.
    ScreenSize screen_size() const override;
    bool quit_requested() const override;
    std::vector<std::string> preferred_locales() const override;
    AudioOutput& audio() override;

    void set_fullscreen(bool on);
    bool fullscreen() const;
    /// The renderer and video driver in use ("opengl on x11", "software on dummy" …).
    std::string renderer_info() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The backend for playing; throws DisplayUnavailable (the app then suggests --console).
std::unique_ptr<Backend> make_sdl_backend(SdlOptions options);

}  // namespace eng
