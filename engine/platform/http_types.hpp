#pragma once
// What an HTTP request carries and what comes back.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class CookieJar;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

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
