/*
 * Checks a request's member names once, when the reader is built, then hands the members out one
 * at a time in the type the caller asks for. The typed readers find theirs through need(), and
 * every refusal goes through wrong(), so each message starts with the quoted name. The request is
 * held by reference, so it must outlive the reader and whatever need() and list() return.
 */
#include "engine/console/request_args.hpp"

#include <algorithm>
#include <cmath>

#include "engine/console/request_error.hpp"

namespace eng {

using json = nlohmann::json;

RequestArgs::RequestArgs(const json& request, std::initializer_list<std::string_view> allowed)
    : request_(request) {
    for (const auto& [key, value] : request.items()) {
        if (key == "op" || key == "id") continue;
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            wrong(key, "is not a member of this request");
    }
}

void RequestArgs::wrong(std::string_view name, const std::string& problem) {
    throw RequestError("\"" + std::string(name) + "\" " + problem);
}

bool RequestArgs::has(std::string_view name) const {
    return request_.contains(name);
}

const json& RequestArgs::need(std::string_view name) const {
    const auto it = request_.find(name);
    if (it == request_.end()) wrong(name, "is missing");
    return *it;
}

std::string RequestArgs::text(std::string_view name) const {
    const json& v = need(name);
    if (!v.is_string()) wrong(name, "must be a text");
    return v.get<std::string>();
}

int64_t RequestArgs::integer(std::string_view name, int64_t lo, int64_t hi) const {
    const json& v = need(name);
    int64_t n = 0;
    // A whole float is accepted too: 3.0 gives 3, while 3.5 is refused. An unsigned value above
    // INT64_MAX is refused because it would turn negative as int64_t, and the 9e18 bound keeps the
    // cast from double within range.
    if (v.is_number_integer() &&
        !(v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)))
        n = v.get<int64_t>();
    else if (v.is_number_float() && v.get<double>() == std::floor(v.get<double>()) &&
             std::abs(v.get<double>()) < 9e18)
        n = static_cast<int64_t>(v.get<double>());
    else
        wrong(name, "must be a whole number");
    // Both ends are allowed: with lo 1 and hi 5, 5 passes and 6 throws.
    if (n < lo || n > hi)
        wrong(name, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return n;
}

double RequestArgs::number(std::string_view name) const {
    const json& v = need(name);
    if (!v.is_number()) wrong(name, "must be a number");
    return v.get<double>();
}

bool RequestArgs::flag(std::string_view name, bool fallback) const {
    // Only an absent member gives the fallback; a null that is present is refused as not boolean.
    if (!has(name)) return fallback;
    const json& v = need(name);
    if (!v.is_boolean()) wrong(name, "must be true or false");
    return v.get<bool>();
}

const json& RequestArgs::list(std::string_view name) const {
    const json& v = need(name);
    if (!v.is_array()) wrong(name, "must be a list");
    return v;
}

}  // namespace eng
