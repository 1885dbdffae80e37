#pragma once
// A request the console refuses: the message says what was wrong and where.

#include <stdexcept>

namespace eng {

struct RequestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace eng
