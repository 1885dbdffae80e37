#pragma once
// Values eased from where they are to where they should be over a time: dialogs opening and
// closing, story pages sliding. A scene keeps its tweens (Scene::tweens()) and advances them
// once a frame after the Updates, each on game time or on unscaled time.
//
// A tween belongs to a target object and ends, without completing, when that object is
// destroyed or its tweens are cancelled. It reads its start value when it begins (after its
// delay), sets exactly its end value when its duration has passed, then runs its completion
// callback once.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.hpp"
#include "engine/core/game_time.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace eng {

class Object;

struct TweenSettings {
    float delay = 0;  ///< seconds before it begins
    Ease ease = Ease::OutQuad;
    /// Runs on unscaled time, so it plays while the game is paused (time scale 0).
    bool unscaled = false;
    std::function<void()> on_complete;
};

/// Names one tween; 0 names none.
using TweenId = uint64_t;

class Tweens {
public:
    explicit Tweens(const GameTime& time) : time_(time) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// Eases whatever `get` reads and `set` writes (a widget's anchoredPosition, say) to `end`.
    TweenId to(Object& target, std::function<float()> get, std::function<void(float)> set,
               float end, float duration, TweenSettings settings = {});
    TweenId to(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
               float duration, TweenSettings settings = {});
    TweenId to(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
               float duration, TweenSettings settings = {});

    TweenId move_local(Object& target, Vec3 end, float duration, TweenSettings settings = {});
    TweenId scale_local(Object& target, Vec3 end, float duration, TweenSettings settings = {});
    /// The object's alpha: its fading group's, else its colour's. 0 (logged) when it has none.
    TweenId fade(Object& target, float end, float duration, TweenSettings settings = {});

    /// Stops the tween where it is; its completion does not run.
    void cancel(TweenId id);
    /// Stops every tween of `target`.
    void cancel(const Object& target);
    bool running(TweenId id) const;

    /// Moves every tween on; the scene calls it once a frame.
    void advance();

private:
    struct Tween {
        TweenId id = 0;
        Ref<Object> target;
        std::function<Vec3()> get;
        std::function<void(Vec3)> set;
        Vec3 from, end;
        double start_ticks = 0, delay_ticks = 0, duration_ticks = 0;
        TweenSettings settings;
        bool begun = false, done = false;
    };
    TweenId add(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                float duration, TweenSettings settings);
    double now(bool unscaled) const;
    /// Moves one tween on; false once it has ended.
    bool advance(Tween& tween);

    const GameTime& time_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId next_id_ = 1;
};

}  // namespace eng
