#pragma once
// Every amount the player sees, in grouped digits: "," between groups of three whatever the
// language, "-" before a negative amount (1234567 → 1,234,567; -5000 → -5,000). Amounts
// beyond the top group simply carry more than three digits in their first group. A
// component with no state; the console reaches it as "Currency".

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

class Currency : public eng::Component {
    ENG_COMPONENT(Currency)
public:
    /// Up to five groups (trillions).
    static std::string currency(int64_t value);
    /// Up to four groups (billions), as every 32-bit amount needs.
    static std::string currency(int32_t value);
};

}  // namespace game
