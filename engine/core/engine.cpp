/*
 * Builds the engine's services, then drives them one frame at a time and swaps scenes. Each frame
 * advances time and reads input before the platform, widgets and scene run, and a scene change
 * asked for meanwhile waits until the end. Scenes are built completely before they replace the
 * running one. Templates live in a separate scene of their own, and the cached pointers to them
 * stay usable only as long as that scene keeps them.
 */
#include "engine/core/engine.hpp"

#include <chrono>
#include <functional>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/draw_cache.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/typeface.hpp"
#include "engine/ui/event_system.hpp"

namespace eng {

namespace {

Screenshots screenshots_of(const EngineOptions& o) {
    // Paths a screenshot must keep off: the secret file, the save store and the names SQLite gives
    // the files beside a database. Without a data folder there are no store paths to add.
    std::vector<std::filesystem::path> kept_off{o.secret_file};
    if (!o.data_dir.empty()) {
        const std::filesystem::path store = o.data_dir / PrefStore::kFileName;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            kept_off.push_back(store.string() + suffix);
    }
    return Screenshots(o.screenshot_dir.empty() ? o.data_dir : o.screenshot_dir,
                       std::move(kept_off));
}

}  // namespace

Engine* Engine::current_ = nullptr;

// screenshots_of reads the member options_, not the moved-from parameter, so options_ must stay
// declared before screenshots_.
Engine::Engine(EngineOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)),
      backend_(std::move(backend)),
      screenshots_(screenshots_of(options_)) {
    // Set first, so that code run by the rest of the constructor can already find the engine
    // through current().
    current_ = this;
    random_.seed(options_.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    clock_.start_real(time_.unscaled_time());
    assets_.scan(options_.data_root, options_.assets_root);
    localization_ = std::make_unique<Localization>();
    localization_->load_folder(options_.data_root / "localization");
    default_font_ = read_typeface(options_.data_root);
    events_ = std::make_unique<EventSystem>();
    draw_cache_ = std::make_unique<DrawCache>(assets_);
    backend_->use_assets(assets_);
    platform_ = std::make_unique<Platform>(
        *this, PlatformOptions{options_.data_dir, options_.secret_file, options_.volatile_store,
                               options_.desktop});
    templates_ = std::make_unique<Scene>(*this, "templates");
}

Engine::~Engine() {
    // Scenes go before the platform, so their components can still reach its services while being
    // destroyed.
    scene_.reset();
    templates_.reset();
    platform_.reset();
    // An engine created later may have taken this place, and its pointer must not be cleared.
    if (current_ == this) current_ = nullptr;
}

PrefStore& Engine::prefs() {
    return platform_->prefs.plain();
}
SecurePrefs& Engine::secure_prefs() {
    return platform_->prefs.secure();
}
NativeHost& Engine::native() {
    return platform_->native;
}
Ads& Engine::ads() {
    return platform_->ads;
}
Http& Engine::http() {
    return platform_->http;
}
bool Engine::open_url(const std::string& address) {
    return platform_->browser.open_url(address);
}

void Engine::emit(const std::string& kind, nlohmann::json members) {
    trace_.add(kind, std::move(members), time_.time());
}

bool Engine::load_scene(const std::string& name, std::string* error) {
    auto scene = std::make_unique<Scene>(*this, name);
    if (name != "none") {
        const auto file = options_.data_root / "scenes" / (name + ".json");
        try {
            SceneLoader(assets_).load(file, scene->root(), *scene);
        } catch (const LoadError& e) {
            log_error("scene {} not loaded: {}", name, e.what());
            if (error) *error = e.what();
            return false;
        }
    }
    set_scene(std::move(scene));
    return true;
}

void Engine::set_scene(std::unique_ptr<Scene> scene) {
    // The old scene ends before the new one wakes, as a player sees it.
    scene_.reset();
    // The scene is installed before it is awoken, so an Awake that asks the engine for the current
    // scene gets this one. The trace event follows whatever those Awakes emit.
    scene_ = std::move(scene);
    scene_->awaken(scene_->root());
    emit("scene", {{"name", scene_->name()}});
}

const Object* Engine::template_object(const std::string& name) {
    // Only successes are cached; a template that failed is tried, and logged, again on the next
    // call.
    if (auto it = template_cache_.find(name); it != template_cache_.end()) return it->second;
    const auto file = assets_.file("template", name);
    if (!file) {
        log_error("no template named {}", name);
        return nullptr;
    }
    // The holder is made before loading, so each failure below must discard it or an empty or
    // partly filled object would stay among the templates.
    Object& holder = templates_->CreateObject(name);
    try {
        const Scene& paths = scene_ ? *scene_ : *templates_;
        auto made = SceneLoader(assets_).load(*file, holder, paths);
        if (made.size() != 1) {
            templates_->discard(holder);
            log_error("template {} must hold exactly one object", name);
            return nullptr;
        }
        return template_cache_[name] = made.front();
    } catch (const LoadError& e) {
        templates_->discard(holder);
        log_error("template {} not loaded: {}", name, e.what());
        return nullptr;
    }
}

namespace {
void for_each_active_component(Scene& scene, const std::function<void(Component&)>& visit) {
    // References are gathered before any callback runs, because a callback may destroy or
    // deactivate objects; each target is therefore checked again just before its visit.
    std::vector<Ref<Component>> targets;
    scene.for_each_object([&](Object& o) {
        if (!o.active()) return;
        for (const auto& c : o.components()) targets.emplace_back(c.get());
    });
    for (auto& ref : targets)
        if (Component* c = ref.get(); c && c->active()) visit(*c);
}
}  // namespace

void Engine::set_paused(bool paused) {
    // Repeating the current state does nothing, so components hear of each change once. The new
    // state is stored first, so paused() already agrees with the callback's argument.
    if (paused == paused_) return;
    paused_ = paused;
    if (scene_)
        for_each_active_component(*scene_, [&](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::quit() {
    if (scene_) for_each_active_component(*scene_, [](Component& c) { c.OnApplicationQuit(); });
}

void Engine::frame() {
    time_.advance();
    backend_->poll(input_);
    // Before the widgets: a service a tap starts this frame answers in a later one.
    platform_->frame();
    if (scene_) events_->route(*scene_, input_);
    if (scene_) scene_->Frame([this] { backend_->present(*scene_); });
    // Taken after the scene's frame, and before end_frame() closes this frame's input.
    if (input_.screenshot_pressed()) {
        const std::string name = screenshots_.fresh_name();
        std::string error;
        if (screenshots_.write(*backend_, name, error))
            log_info("screenshot written to {}", (screenshots_.folder() / name).string());
        else
            log_error("screenshot not written: {}", error);
    }
    input_.end_frame();
    // The request is cleared before loading starts, so one made by an Awake in the new scene is
    // kept for the next frame, and a scene that fails to load is not retried every frame.
    if (pending_scene_) load_scene(std::exchange(pending_scene_, std::nullopt).value());
}

}  // namespace eng
