#pragma once
// No window and no sound: the console's and the tests' backend. Input comes from the
// console; with an off-screen renderer attached, frames are drawn so screenshots work.

#include <functional>
#include <memory>

#include "engine/audio/silent_audio.hpp"
#include "engine/backend/backend.hpp"

namespace eng {

/// Draws a scene off-screen and writes the last frame as PNG (the play backend supplies it).
class OffscreenRenderer {
public:
    virtual ~OffscreenRenderer() = default;
    virtual void draw(const Scene& scene, ScreenSize size) = 0;
    virtual bool write_png(const std::filesystem::path& file, std::string& error) = 0;
};

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(ScreenSize size, std::unique_ptr<OffscreenRenderer> renderer = nullptr)
        : size_(size), renderer_(std::move(renderer)) {}

    void poll(Input&) override {}
    void present(const Scene& scene) override {
        if (renderer_) renderer_->draw(scene, size_);
    }
    bool screenshot(const std::filesystem::path& file, std::string& error) override;
    ScreenSize screen_size() const override { return size_; }
    void set_screen_size(ScreenSize size) { size_ = size; }
    AudioOutput& audio() override { return audio_; }
    /// A machine of its own: no system language unless the console or a test sets one.
    std::vector<std::string> preferred_locales() const override { return locales_; }
    void set_preferred_locales(std::vector<std::string> locales) { locales_ = std::move(locales); }

private:
    std::vector<std::string> locales_;
    ScreenSize size_;
    std::unique_ptr<OffscreenRenderer> renderer_;
    SilentAudio audio_;
};

}  // namespace eng
