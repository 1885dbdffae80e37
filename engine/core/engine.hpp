#pragma once
// The engine's services, one instance per run: clocks, random draws, the trace, input, the
// asset catalogue, templates, the current scene and the backend underneath. Components
// reach it through Component::engine(); nothing else is global.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/backend/backend.hpp"
#include "engine/core/device_clock.hpp"
#include "engine/core/game_time.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screenshots.hpp"
#include "engine/core/trace.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/assets.hpp"

namespace eng {

class Scene;
class Object;
class Platform;
class PrefStore;
class SecurePrefs;
class NativeHost;
class Ads;
class Http;
class Localization;
class EventSystem;
class DrawCache;

struct EngineOptions {
    /// Read-only game data: scenes/, templates/, animators/, localization/ …
    std::filesystem::path data_root;
    /// Read-only pictures/ and sounds/.
    std::filesystem::path assets_root;
    /// Writable folder of the save store and written files.
    std::filesystem::path data_dir;
    /// Where screenshots go (empty: the data folder).
    std::filesystem::path screenshot_dir;
    std::optional<uint64_t> seed;
    ScreenSize screen;
    /// The SecurePrefs secret (empty: a secret for this run only).
    std::filesystem::path secret_file;
    /// Saves are atomic but not flushed to the device (--volatile).
    bool volatile_store = false;
    /// A desktop session: addresses open in the browser and HTTP reaches the network.
    bool desktop = false;
};

class Engine {
public:
    Engine(EngineOptions options, std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Random& random() { return random_; }
    Trace& trace() { return trace_; }
    DeviceClock& clock() { return clock_; }
    Input& input() { return input_; }
    const Assets& assets() const { return assets_; }
    Backend& backend() { return *backend_; }
    const Screenshots& screenshots() const { return screenshots_; }
    ScreenSize screen_size() const { return backend_->screen_size(); }

    // The device's services (engine/platform), ready before the first scene loads.
    PrefStore& prefs();
    SecurePrefs& secure_prefs();
    NativeHost& native();
    Ads& ads();
    Http& http();
    /// Opens `address` in the system browser (traced; only a desktop session opens it).
    bool open_url(const std::string& address);

    /// The game's words in the current language (data/localization).
    Localization& localization() { return *localization_; }
    /// The family of every text that names none (engine/text/typeface.hpp); empty: the system's.
    const std::string& default_font() const { return default_font_; }
    /// Pointer routing to the widgets (engine/ui/event_system.hpp).
    EventSystem& events() { return *events_; }
    /// What the draw list keeps between frames (engine/render/draw_cache.hpp).
    DrawCache& draw_cache() { return *draw_cache_; }

    /// Records a trace event at the current game time.
    void emit(const std::string& kind, nlohmann::json members);

    /// The running scene, or null before the first load.
    Scene* scene() const { return scene_.get(); }
    /// Replaces the running scene with data/scenes/<name>.json ("none": an empty scene).
    /// False (logged, the old scene kept) when the file does not load.
    bool load_scene(const std::string& name, std::string* error = nullptr);
    /// Loads the scene once the current frame has been drawn (between frames: at the end of
    /// the next one), so what the caller has just shown, a loading panel, is seen first. A
    /// button or a routine may ask for it; load_scene itself would end them mid-call.
    void load_scene_after_frame(std::string name) { pending_scene_ = std::move(name); }
    /// Adopts an already built scene (tests, tools).
    void set_scene(std::unique_ptr<Scene> scene);
    /// The template data/templates/<name>.json, loaded once; null when it does not load.
    const Object* template_object(const std::string& name);

    /// Runs one frame of the running scene.
    void frame();
    /// The application goes to the background (true) or comes back (false).
    void set_paused(bool paused);
    bool paused() const { return paused_; }
    /// Runs the quit callbacks; the caller then makes the store durable and exits.
    void quit();
    /// Asks the loop that drives the engine (window or console) to end the game through the
    /// quit sequence once the current frame or request is done.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    int target_frame_rate = 60;

    /// The engine of the running game (set while an Engine exists).
    static Engine* current() { return current_; }

private:
    EngineOptions options_;
    std::unique_ptr<Backend> backend_;
    GameTime time_;
    Random random_;
    Trace trace_;
    DeviceClock clock_;
    Input input_;
    Assets assets_;
    Screenshots screenshots_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Localization> localization_;
    std::string default_font_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<DrawCache> draw_cache_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> templates_;
    std::map<std::string, const Object*> template_cache_;
    std::optional<std::string> pending_scene_;
    bool paused_ = false;
    bool quit_requested_ = false;
    static Engine* current_;
};

}  // namespace eng
