/*
 * Eases an object's values over time. Every way of starting a tween ends in add(), which stores
 * the getter and setter in Vec3 form and stamps the tween with the current tick of its clock. Each
 * call of advance() works out the progress from that stamp instead of adding up steps, so uneven
 * frames cause no drift. Cancelling only marks a tween done; the entries are erased at the end of
 * advance(), so callbacks may start or cancel tweens while the list is being walked.
 */
#include "engine/anim/tweens.hpp"

#include <algorithm>

#include "engine/anim/field_binding.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace eng {

namespace {
// Durations arrive as floats (0.3 s is not exactly 18 ticks); far below any tick step.
constexpr double slack_ticks = 1e-3;

// `t` is not clamped: a value outside 0..1 carries on past `a` or `b` along the same line.
Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

TweenId Tweens::to(Object& target, std::function<float()> get, std::function<void(float)> set,
                   float end, float duration, TweenSettings settings) {
    // The float travels in x with y and z at 0, so a single Tween type serves floats, Vec2 and
    // Vec3.
    return add(
        target,
        [get = std::move(get)] {
            return Vec3{get(), 0, 0};
        },
        [set = std::move(set)](Vec3 v) { set(v.x); }, {end, 0, 0}, duration, std::move(settings));
}

TweenId Tweens::to(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                   Vec2 end, float duration, TweenSettings settings) {
    return add(
        target,
        [get = std::move(get)] {
            const Vec2 v = get();
            return Vec3{v.x, v.y, 0};
        },
        [set = std::move(set)](Vec3 v) {
            set({v.x, v.y});
        },
        {end.x, end.y, 0}, duration, std::move(settings));
}

TweenId Tweens::to(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                   Vec3 end, float duration, TweenSettings settings) {
    return add(target, std::move(get), std::move(set), end, duration, std::move(settings));
}

TweenId Tweens::move_local(Object& target, Vec3 end, float duration, TweenSettings settings) {
    // The lambdas can hold a plain pointer because advance(Tween&) calls them only after it has
    // found the target alive through its Ref.
    Object* o = &target;
    return add(
        target, [o] { return o->localPosition; }, [o](Vec3 v) { o->localPosition = v; }, end,
        duration, std::move(settings));
}

TweenId Tweens::scale_local(Object& target, Vec3 end, float duration, TweenSettings settings) {
    Object* o = &target;
    return add(
        target, [o] { return o->localScale; }, [o](Vec3 v) { o->localScale = v; }, end, duration,
        std::move(settings));
}

TweenId Tweens::fade(Object& target, float end, float duration, TweenSettings settings) {
    const AlphaBinding alpha = AlphaBinding::find(target);
    // Checked before anything is queued. The 0 returned matches no tween, since ids start at 1, so
    // passing it to cancel() or running() does no harm.
    if (!alpha.get()) {
        log_once("fade " + target.path(), target.path() + " has no alpha to fade");
        return 0;
    }
    // Should the fading group go before its object, there is nothing left to set.
    return to(
        target,
        [alpha] {
            const float* a = alpha.get();
            return a ? *a : 0.0f;
        },
        [alpha](float v) {
            if (float* a = alpha.get()) *a = v;
        },
        end, duration, std::move(settings));
}

TweenId Tweens::add(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                    Vec3 end, float duration, TweenSettings settings) {
    auto tween = std::make_unique<Tween>();
    tween->id = next_id_++;
    tween->target = &target;
    tween->get = std::move(get);
    tween->set = std::move(set);
    tween->end = end;
    // Must come from the clock that advance(Tween&) will read for this tween; scaled and unscaled
    // ticks cannot be subtracted from each other.
    tween->start_ticks = now(settings.unscaled);
    tween->delay_ticks = std::max(0.0f, settings.delay) * GameTime::frames_per_second;
    // A negative duration counts as 0. Such a tween writes its end value on the first advance
    // after its delay and does not reach the division by the duration.
    tween->duration_ticks = std::max(0.0f, duration) * GameTime::frames_per_second;
    tween->settings = std::move(settings);
    const TweenId id = tween->id;
    tweens_.push_back(std::move(tween));
    return id;
}

void Tweens::cancel(TweenId id) {
    // Marked, not erased: this may be called from a completion callback while advance() is
    // stepping through the list by index.
    for (auto& t : tweens_)
        if (t->id == id) t->done = true;
}

void Tweens::cancel(const Object& target) {
    for (auto& t : tweens_)
        if (t->target.get() == &target) t->done = true;
}

bool Tweens::running(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return t->id == id && !t->done; });
}

double Tweens::now(bool unscaled) const {
    return unscaled ? time_.unscaled_ticks : time_.scaled_ticks;
}

void Tweens::advance() {
    // Tweens started by the callbacks below begin with the next frame.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        // Refers to the Tween on the heap, not to the vector's slot, so it stays valid when a
        // callback adds a tween and the vector reallocates.
        Tween& t = *tweens_[i];
        if (!t.done && !advance(t)) t.done = true;
    }
    std::erase_if(tweens_, [](const auto& t) { return t->done; });
}

bool Tweens::advance(Tween& t) {
    Object* target = t.target.get();
    if (!target || target->destroyed()) return false;
    // Started at tick 100 with a delay of 30 ticks, a tween has 0 elapsed at tick 130 and begins
    // there; at tick 120 it has -10 and keeps waiting.
    const double elapsed = now(t.settings.unscaled) - t.start_ticks - t.delay_ticks;
    if (elapsed < -slack_ticks) return true;
    if (!t.begun) {
        t.from = t.get();
        t.begun = true;
    }
    // The slack stops rounding from costing a frame: with a duration of 18.0000007 ticks, 18
    // elapsed is not below 17.999, so the tween finishes now and not one tick later.
    if (elapsed < t.duration_ticks - slack_ticks) {
        const auto progress = static_cast<float>(elapsed / t.duration_ticks);
        t.set(lerp(t.from, t.end, eased(t.settings.ease, progress)));
        return true;
    }
    t.set(t.end);
    t.done = true;  // before the callback, which may look at it or start the next tween
    if (auto complete = std::move(t.settings.on_complete)) complete();
    return false;
}

}  // namespace eng
