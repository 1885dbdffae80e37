#pragma once
// One HTTP exchange through libcurl: its handle runs alone (perform_http) or beside others
// on a multi handle (the Http worker).

#include <curl/curl.h>

#include <atomic>
#include <memory>

#include "engine/platform/http_types.hpp"

namespace eng {

class HttpExchange {
public:
    /// Prepares the transfer within `limits`; a set `stop` abandons it. `request` outlives
    /// the exchange.
    HttpExchange(const HttpRequest& request, const HttpLimits& limits,
                 const std::atomic<bool>& stop);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    /// The handle to run; null when the request was refused before it started.
    CURL* handle() const { return easy_; }
    /// The answer once the handle has run and ended with `result`, or the refusal; once.
    HttpResponse finish(CURLcode result);

private:
    static size_t on_body(char* data, size_t, size_t n, void* self);
    static size_t on_header(char* data, size_t, size_t n, void* self);
    static int on_progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    /// Whether `n` more bytes still fit the answer; marks it too large otherwise.
    bool fits(size_t n);

    const std::atomic<bool>& stop_;
    size_t max_bytes_;
    size_t kept_bytes_ = 0;
    bool too_large_ = false;
    HttpResponse response_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
};

/// Sends `request` and waits for the whole answer on the calling thread.
HttpResponse perform_http(const HttpRequest& request, const HttpLimits& limits,
                          const std::atomic<bool>& stop);

}  // namespace eng
