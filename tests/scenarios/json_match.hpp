#pragma once
// Deep partial matching of JSON values, for the scenarios' expectations.
//
// An expected object matches when each of its members matches the actual member of that
// name (other actual members are ignored); an expected array matches an actual array of
// the same length element by element; numbers match within a small relative tolerance
// (single-precision fields); everything else matches when equal.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace eng::scenario {

/// Where and how `actual` differs from `expected`; nothing when it matches.
std::optional<std::string> mismatch(const nlohmann::json& expected, const nlohmann::json& actual,
                                    const std::string& where = "");

/// The first of `expected` (a list of partial events) that is not found in `events` after
/// the ones before it; nothing when all appear in that order.
std::optional<nlohmann::json> missing_event(const nlohmann::json& expected,
                                            const nlohmann::json& events);

}  // namespace eng::scenario
