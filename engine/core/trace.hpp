#pragma once
// The numbered record of what a player would see or hear, or what left the game: sounds,
// animator triggers, host calls, advertisements, addresses, HTTP requests, notices, screen
// changes and log lines. The console reads it with "events".

#include <cstdint>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class Trace {
public:
    /// Oldest events are dropped past this many, so long runs stay small; numbers go on.
    static constexpr size_t capacity = 200000;

    /// Records an event of `kind` with `members`, stamped with its number and `time`.
    void add(const std::string& kind, nlohmann::json members, double time);
    /// The events numbered `since` and later, with the number the next one will get.
    nlohmann::json since(int64_t since) const;
    int64_t next() const { return next_; }
    /// The events of `kind` numbered `since` and later (a test helper).
    std::vector<nlohmann::json> of_kind(const std::string& kind, int64_t since = 0) const;

private:
    std::deque<nlohmann::json> events_;
    int64_t next_ = 0;
};

}  // namespace eng
