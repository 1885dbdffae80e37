#pragma once
// The game's main scene on a backend of the benchmark's choice, saving into a scratch
// folder without flushing (as `--volatile` does), with the means to travel to an area.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/device_clock.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player.hpp"

namespace bench {

class GameSession {
public:
    explicit GameSession(std::unique_ptr<eng::Backend> backend) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "scrapheart-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        saves_ = pattern;
        const std::filesystem::path root = SCRAPHEART_SOURCE_DIR;
        eng::EngineOptions o;
        o.data_root = root / "data";
        o.assets_root = root / "assets";
        o.data_dir = saves_;
        o.secret_file = saves_ / "secret.key";
        o.seed = 7;
        o.volatile_store = true;
        o.screen = backend->screen_size();
        engine_ = std::make_unique<eng::Engine>(o, std::move(backend));
        engine_->clock().set({2024, 1, 1, 12, 0, 0}, 0, engine_->time().unscaled_time());
    }
    ~GameSession() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(saves_, ec);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Loads `scene` and runs its start-up (the main scene's takes four frames).
    void start(const std::string& scene = "main") {
        if (!engine_->load_scene(scene)) throw std::runtime_error("the scene does not load");
        frames(4);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame();
    }
    eng::Engine& engine() { return *engine_; }
    game::world_stats& world() { return find<game::world_stats>(); }
    game::player& hero() { return find<game::player>(); }

    static std::string area_path(int area) {
        return area == game::area::last_field ? "/Town/Area12_Lair"
                                              : fmt::format("/Town/Area{:02}", area);
    }
    /// Objects below the area, active or not.
    int objects_in(int area) {
        const eng::Object* top = engine_->scene()->Find(area_path(area));
        return top ? count(*top) : 0;
    }
    /// The field area with the most objects.
    int busiest_field_area() {
        int best = game::area::first_field;
        for (int a = best + 1; a <= game::area::last_field; ++a)
            if (objects_in(a) > objects_in(best)) best = a;
        return best;
    }
    /// Puts the hero on the first spot of `area`, as a passage does, and lets the camera
    /// follow; false when the area has no spot.
    bool travel_to(int area) {
        game::player& h = hero();
        const std::string prefix = area_path(area) + "/";
        for (size_t i = 0; i < h.spot_object.size(); ++i) {
            const eng::Object* spot = h.spot_object[i].get();
            if (!spot || spot->path().rfind(prefix, 0) != 0) continue;
            world().playerGPS_target = area;
            h.move_spot(static_cast<int32_t>(i));
            return true;
        }
        return false;
    }

private:
    template <class T>
    T& find() {
        T* c = engine_->scene()->FindComponent<T>();
        if (!c) throw std::runtime_error("no such component in the scene");
        return *c;
    }
    static int count(const eng::Object& o) {
        int n = 0;
        for (const auto& child : o.children()) n += 1 + count(*child);
        return n;
    }

    std::filesystem::path saves_;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace bench
