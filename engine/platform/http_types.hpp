#pragma once
// What an HTTP request carries and what comes back.

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class CookieJar;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Bounds on every online exchange, so that no server can hold a transfer, a redirect chain
/// or memory without end. A request that crosses one ends with status 0 and an error.
struct HttpLimits {
    std::chrono::milliseconds connect{10'000};  ///< to set up the connection
    std::chrono::milliseconds total{30'000};    ///< from start to the last byte
    /// An answer slower than `low_speed_bytes` a second for `low_speed_time` is given up
    /// (0 bytes: no such check).
    long low_speed_bytes = 1;
    std::chrono::seconds low_speed_time{10};
    /// Redirects followed for a request that follows them; the next one is an error. A
    /// caller that follows redirects itself stops after as many.
    int max_redirects = 10;
    /// Bytes of one answer's headers and body kept; a larger answer is an error.
    size_t max_answer_bytes = 16u << 20;
};

struct HttpRequest {
    std::string method = "GET";  ///< "GET" or "POST"
    std::string url;             ///< http:// or https:// only
    HttpHeaders headers;         ///< sent in this order; nothing else is added
    std::string body;            ///< POST only
    std::string user_agent;      ///< none when empty
    /// False: a redirect answer comes back as it is, for the caller to follow or not.
    bool follow_redirects = true;
    /// Cookies set by answers go with the later requests that carry the same jar.
    std::shared_ptr<CookieJar> cookies;
};

struct HttpResponse {
    int status = 0;       ///< 0: no answer arrived, `error` says why
    std::string error;    ///< set exactly when status is 0
    std::string version;  ///< "1.0", "1.1", "2" or "3"
    HttpHeaders headers;  ///< of the final answer, in arrival order
    std::string body;

    /// The first header of that name, compared without case.
    std::optional<std::string> header(std::string_view name) const;
};

}  // namespace eng
