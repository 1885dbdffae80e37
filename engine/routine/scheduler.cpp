#include "engine/routine/scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"

namespace eng {

namespace {
// The clock of the scheduler that is resuming a routine; waits read it to know "now".
const GameTime* g_resuming_clock = nullptr;

struct ClockScope {
    const GameTime* saved;
    explicit ClockScope(const GameTime* clock) : saved(g_resuming_clock) {
        g_resuming_clock = clock;
    }
    ~ClockScope() { g_resuming_clock = saved; }
};
}  // namespace

void detail::WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& state = *h.promise().root;
    state.wait = kind;
    state.leaf = h;
    const GameTime* clock = g_resuming_clock;
    state.since_frame = clock ? clock->frame_count : 0;
    const double now = !clock                                    ? 0
                       : kind == RoutineState::Wait::RealSeconds ? clock->unscaled_ticks
                                                                 : clock->scaled_ticks;
    state.until_ticks = now + seconds * GameTime::frames_per_second;
}

RoutineScheduler::~RoutineScheduler() = default;

void RoutineScheduler::start(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) return;
    auto entry = std::make_unique<Entry>();
    entry->owner = &owner;
    entry->owner_life = owner.life_token();
    entry->name = std::move(name);
    entry->state = std::make_unique<RoutineState>();
    routine.handle().promise().root = entry->state.get();
    entry->state->leaf = routine.handle();
    entry->routine = std::move(routine);
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    resume(ref);
    sweep();
}

void RoutineScheduler::resume(Entry& entry) {
    ClockScope scope(&time_);
    ++depth_;
    entry.state->wait = RoutineState::Wait::None;
    entry.state->leaf.resume();
    --depth_;
    if (entry.state->error) {
        try {
            std::rethrow_exception(entry.state->error);
        } catch (const std::exception& e) {
            log_error("routine {} ended by an error: {}", entry.name, e.what());
        } catch (...) {
            log_error("routine {} ended by an unknown error", entry.name);
        }
        entry.state->error = nullptr;
    }
}

bool RoutineScheduler::due(const Entry& entry) const {
    const RoutineState& s = *entry.state;
    if (s.finished || entry.stopped || entry.owner_life.expired()) return false;
    // A wait begun in this frame never ends in it: a routine that Start or Update began
    // before this phase goes on in the next frame.
    if (time_.frame_count <= s.since_frame) return false;
    switch (s.wait) {
        case RoutineState::Wait::NextFrame:
            return true;
        case RoutineState::Wait::Seconds:
            return time_.scaled_ticks + GameTime::tick_epsilon >= s.until_ticks;
        case RoutineState::Wait::RealSeconds:
            return time_.unscaled_ticks + GameTime::tick_epsilon >= s.until_ticks;
        default:
            return false;
    }
}

void RoutineScheduler::run_frame_phase() {
    // Routines started during this phase wait for a later frame: take the list as it is now.
    std::vector<Entry*> ready;
    for (auto& e : entries_)
        if (due(*e)) ready.push_back(e.get());
    for (Entry* e : ready)
        if (!e->stopped && !e->owner_life.expired()) resume(*e);
    sweep();
}

void RoutineScheduler::run_end_of_frame_phase() {
    std::vector<Entry*> ready;
    for (auto& e : entries_)
        if (!e->stopped && !e->state->finished && e->state->wait == RoutineState::Wait::EndOfFrame)
            ready.push_back(e.get());
    for (Entry* e : ready)
        if (!e->stopped && !e->owner_life.expired()) resume(*e);
    sweep();
}

void RoutineScheduler::stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->owner == &owner && e->name == name) e->stopped = true;
    sweep();
}

void RoutineScheduler::stop_all(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) e->stopped = true;
    sweep();
}

bool RoutineScheduler::running(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == &owner && e->name == name && !e->stopped && !e->state->finished;
    });
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopped && !e->state->finished;
    }));
}

void RoutineScheduler::sweep() {
    // A routine may stop itself (or its owner may vanish) while it runs: its frame is only
    // destroyed once no resume is on the stack.
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const auto& e) {
        return e->stopped || e->state->finished || e->owner_life.expired();
    });
}

}  // namespace eng
