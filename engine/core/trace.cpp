/*
 * Keeps events as JSON objects in number order; both queries scan all that are held and copy out
 * those at or past the asked number.
 */
#include "engine/core/trace.hpp"

namespace eng {

void Trace::add(const std::string& kind, nlohmann::json members, double time) {
    nlohmann::json event = {{"i", next_++}, {"t", time}, {"kind", kind}};
    // A member called i, t or kind replaces the stamp set above.
    for (auto& [key, value] : members.items()) event[key] = std::move(value);
    events_.push_back(std::move(event));
    // The 200001st event, number 200000, pushes out number 0.
    if (events_.size() > capacity) events_.pop_front();
}

nlohmann::json Trace::since(int64_t since) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : events_)
        if (e["i"].get<int64_t>() >= since) list.push_back(e);
    return {{"next", next_}, {"events", std::move(list)}};
}

std::vector<nlohmann::json> Trace::of_kind(const std::string& kind, int64_t since) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events_)
        if (e["i"].get<int64_t>() >= since && e["kind"] == kind) out.push_back(e);
    return out;
}

}  // namespace eng
