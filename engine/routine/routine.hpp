#pragma once
// Timed routines as C++20 coroutines.
//
//   eng::Routine world_stats::Start_List() {
//       step0();
//       co_await eng::end_of_frame();
//       ...
//   }
//   StartCoroutine("Start_List", Start_List());
//
// Starting a routine runs it at once up to its first wait. Waits (see DESIGN for the frame
// order): next_frame() resumes in the routine phase of the next frame; wait(s) in the routine
// phase of the first later frame whose game time is at least the start time plus s;
// wait_real(s) the same on unscaled time; end_of_frame() after drawing, in the same frame.
// `co_await other_routine()` runs the other routine as a child and resumes when it ends.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

struct RoutineState {
    enum class Wait { None, NextFrame, Seconds, RealSeconds, EndOfFrame };
    Wait wait = Wait::None;
    double until_ticks = 0;  ///< for the timed waits, in ticks of the matching clock
    int64_t since_frame = 0;
    std::coroutine_handle<> leaf;  ///< the innermost coroutine to resume
    bool finished = false;
    std::exception_ptr error;
};

class Routine {
public:
    struct promise_type {
        RoutineState* root = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation) {
                    p.root->leaf = p.continuation;
                    return p.continuation;
                }
                p.root->finished = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            root->error = std::current_exception();
            root->finished = true;
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        promise_type& child = handle_.promise();
        child.root = parent.promise().root;
        child.continuation = parent;
        child.root->leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineState::Wait kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter next_frame() {
    return {RoutineState::Wait::NextFrame, 0};
}
inline detail::WaitAwaiter wait(double seconds) {
    return {RoutineState::Wait::Seconds, seconds};
}
inline detail::WaitAwaiter wait_real(double seconds) {
    return {RoutineState::Wait::RealSeconds, seconds};
}
inline detail::WaitAwaiter end_of_frame() {
    return {RoutineState::Wait::EndOfFrame, 0};
}

}  // namespace eng
