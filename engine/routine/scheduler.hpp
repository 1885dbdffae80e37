#pragma once
// Keeps the running routines of one scene and resumes them in their frame phases.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_time.hpp"
#include "engine/core/ref.hpp"
#include "engine/routine/routine.hpp"

namespace eng {

class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameTime& time) : time_(time) {}
    ~RoutineScheduler();

    void start(Component& owner, std::string name, Routine routine);
    void stop(const Component& owner, std::string_view name);
    void stop_all(const Component& owner);
    bool running(const Component& owner, std::string_view name) const;
    size_t count() const;
    /// Ends every routine at once (the scene is closing).
    void clear() { entries_.clear(); }

    /// Resumes the routines waiting for the next frame or for time that has now passed.
    void run_frame_phase();
    /// Resumes the routines waiting for the end of the frame.
    void run_end_of_frame_phase();

private:
    struct Entry {
        const Component* owner;
        std::weak_ptr<const char> owner_life;
        std::string name;
        Routine routine;
        std::unique_ptr<RoutineState> state;
        bool stopped = false;
    };
    void resume(Entry& entry);
    bool due(const Entry& entry) const;
    void sweep();

    const GameTime& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;  ///< resumes in progress; entries are only erased at depth 0
};

}  // namespace eng
