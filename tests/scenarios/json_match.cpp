/*
 * Compares JSON answers and event lists with what a scenario expects and reports the first
 * difference found. mismatch descends through objects and arrays, lengthening the path text on the
 * way so that a message names the spot. missing_event uses it to look for expected events in
 * order.
 */
#include "json_match.hpp"

#include <algorithm>
#include <cmath>

namespace eng::scenario {

using json = nlohmann::json;

std::optional<std::string> mismatch(const json& expected, const json& actual,
                                    const std::string& where) {
    const std::string at = where.empty() ? "the answer" : where;
    if (expected.is_number() && actual.is_number()) {
        const double e = expected.get<double>(), a = actual.get<double>();
        // The allowance grows with the larger value, 0.01 at 1000, and stays at 0.00001 for sizes
        // up to 1, so numbers near zero can still match.
        if (std::abs(e - a) <= 1e-5 * std::max({1.0, std::abs(e), std::abs(a)}))
            return std::nullopt;
        return at + ": expected " + expected.dump() + ", got " + actual.dump();
    }
    if (expected.is_object()) {
        if (!actual.is_object()) return at + ": expected an object, got " + actual.dump();
        for (const auto& [key, value] : expected.items()) {
            // Checked first because reading an absent key from a const json object is undefined.
            if (!actual.contains(key)) return at + ": no member \"" + key + "\"";
            if (auto m = mismatch(value, actual[key], where + "." + key)) return m;
        }
        return std::nullopt;
    }
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size())
            return at + ": expected " + std::to_string(expected.size()) + " elements, got " +
                   actual.dump();
        for (size_t i = 0; i < expected.size(); ++i)
            if (auto m = mismatch(expected[i], actual[i], where + "[" + std::to_string(i) + "]"))
                return m;
        return std::nullopt;
    }
    if (expected == actual) return std::nullopt;
    return at + ": expected " + expected.dump() + ", got " + actual.dump();
}

std::optional<json> missing_event(const json& expected, const json& events) {
    size_t next = 0;
    for (const json& want : expected) {
        while (next < events.size() && mismatch(want, events[next])) ++next;
        if (next == events.size()) return want;
        // A matched event is used up, so expecting the same event twice takes two of them.
        ++next;
    }
    return std::nullopt;
}

}  // namespace eng::scenario
