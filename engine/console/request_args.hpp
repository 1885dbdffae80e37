#pragma once
// The members of one console request, read with their expected types. A missing member,
// an unknown one or one of the wrong type throws RequestError naming it.

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class RequestArgs {
public:
    /// `allowed`: the members this request takes besides "op" and "id".
    RequestArgs(const nlohmann::json& request, std::initializer_list<std::string_view> allowed);

    bool has(std::string_view name) const;
    const nlohmann::json& need(std::string_view name) const;
    std::string text(std::string_view name) const;
    int64_t integer(std::string_view name, int64_t lo, int64_t hi) const;
    double number(std::string_view name) const;
    bool flag(std::string_view name, bool fallback) const;
    const nlohmann::json& list(std::string_view name) const;

    [[noreturn]] static void wrong(std::string_view name, const std::string& problem);

private:
    const nlohmann::json& request_;
};

}  // namespace eng
