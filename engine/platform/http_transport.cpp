/*
 * Carries out one HTTP exchange with libcurl, driven by a caller's multi handle or blocking in
 * perform_http. The constructor turns the request and limits into options on an easy handle;
 * during the transfer libcurl's callbacks fill the response, count its bytes and watch the stop
 * flag; finish turns the result code into the final answer. The request and the exchange must stay
 * in place until the transfer is over, because libcurl holds pointers to both.
 */
#include "engine/platform/http_transport.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/cookie_jar.hpp"
#include "engine/platform/curl_global.hpp"

namespace eng {

namespace {

// Header values arrive with their line ending: " text/html\r\n" becomes "text/html", and a blank
// value becomes an empty string.
std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' '))
        s.remove_suffix(1);
    return std::string(s);
}

std::string version_text(long version) {
    switch (version) {
        case CURL_HTTP_VERSION_1_0:
            return "1.0";
        case CURL_HTTP_VERSION_1_1:
            return "1.1";
        case CURL_HTTP_VERSION_2_0:
            return "2";
        case CURL_HTTP_VERSION_3:
            return "3";
        default:
            return "";
    }
}

}  // namespace

HttpExchange::HttpExchange(const HttpRequest& request, const HttpLimits& limits,
                           const std::atomic<bool>& stop)
    : stop_(stop), max_bytes_(limits.max_answer_bytes) {
    // Leaves easy_ null, which tells the callers to skip the transfer and finish to return this
    // error.
    if (request.method != "GET" && request.method != "POST") {
        response_.error = "unsupported method " + request.method;
        return;
    }
    curl_global();
    easy_ = curl_easy_init();
    CURL* c = easy_;
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts; they are process-wide and do not suit
    // transfers on several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limits.low_speed_bytes);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.low_speed_time.count()));
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, request.follow_redirects ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(limits.max_redirects));
    // A declared length over the bound is refused before any of the body arrives.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_bytes_));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &HttpExchange::on_body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &HttpExchange::on_header);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    // Progress calls are off by default; without them the stop flag would not be looked at during
    // a transfer.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &HttpExchange::on_progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    if (!request.user_agent.empty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, request.user_agent.c_str());
    if (request.cookies) {
        curl_easy_setopt(c, CURLOPT_SHARE, request.cookies->handle());
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");  // turns the cookie engine on
    }
    if (request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // The size is given explicitly because the body may contain zero bytes. libcurl does not
        // copy the data set below, so it reads the caller's string during the transfer.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    }
    // Exactly the caller's headers: libcurl's own content type and "Expect" are taken out.
    auto add = [&](const std::string& line) {
        headers_ = curl_slist_append(headers_, line.c_str());
    };
    bool has_content_type = false;
    for (const auto& [name, value] : request.headers) {
        add(name + ": " + value);
        has_content_type = has_content_type || curl_strequal(name.c_str(), "Content-Type");
    }
    if (request.method == "POST") {
        // A name with nothing after its colon is how libcurl is told to leave out a header it
        // would add itself.
        if (!has_content_type) add("Content-Type:");
        add("Expect:");
    }
    if (headers_) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers_);
}

HttpExchange::~HttpExchange() {
    if (easy_) curl_easy_cleanup(easy_);
    // Freed after the easy handle, which refers to the list without copying it.
    curl_slist_free_all(headers_);
}

// Headers and body draw on the same allowance. With a bound of 100 and 90 kept, 10 more bytes fit
// and the next one is refused. kept_bytes_ never passes the bound, so the subtraction cannot wrap,
// whereas adding n first could overflow.
bool HttpExchange::fits(size_t n) {
    if (n > max_bytes_ - kept_bytes_) {
        too_large_ = true;
        return false;
    }
    kept_bytes_ += n;
    return true;
}

size_t HttpExchange::on_body(char* data, size_t, size_t n, void* self) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    if (!exchange.fits(n)) return 0;  // ends the transfer
    exchange.response_.body.append(data, n);
    return n;
}

size_t HttpExchange::on_header(char* data, size_t, size_t n, void* self) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    HttpResponse& response = exchange.response_;
    const std::string_view line(data, n);
    // A status line starts the next answer (after a followed redirect or an interim answer):
    // only the final one is kept, and the bound holds for each.
    if (line.starts_with("HTTP/")) {
        response.headers.clear();
        response.body.clear();
        exchange.kept_bytes_ = 0;
    }
    if (!exchange.fits(n)) return 0;
    // Splits at the first colon, so "X-Time: 10:30" gives "X-Time" and "10:30". The blank line
    // that ends the headers has no colon and is skipped; a status line is excluded because its
    // text might contain one.
    if (const size_t colon = line.find(':');
        !line.starts_with("HTTP/") && colon != std::string_view::npos)
        response.headers.emplace_back(trimmed(line.substr(0, colon)),
                                      trimmed(line.substr(colon + 1)));
    return n;
}

// A nonzero return makes libcurl abort the transfer, which finish then reports as abandoned.
int HttpExchange::on_progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpExchange*>(self)->stop_.load() ? 1 : 0;
}

// Moves the response out, so it is to be called once, after the transfer has ended.
HttpResponse HttpExchange::finish(CURLcode result) {
    if (!easy_) return std::move(response_);
    if (result != CURLE_OK) {
        // Drops whatever part had arrived, so a failed exchange has status 0 and no body. The stop
        // flag and the size bound are checked before libcurl's own text, because a callback that
        // ends a transfer shows up there only as a general abort or write error.
        response_ = {};
        if (stop_.load())
            response_.error = "abandoned";
        else if (too_large_ || result == CURLE_FILESIZE_EXCEEDED)
            response_.error = "answer larger than " + std::to_string(max_bytes_) + " bytes";
        else
            response_.error = curl_easy_strerror(result);
        return std::move(response_);
    }
    long status = 0, version = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_, CURLINFO_HTTP_VERSION, &version);
    response_.status = static_cast<int>(status);
    response_.version = version_text(version);
    if (response_.status == 0) response_.error = "no HTTP answer";
    return std::move(response_);
}

HttpResponse perform_http(const HttpRequest& request, const HttpLimits& limits,
                          const std::atomic<bool>& stop) {
    HttpExchange exchange(request, limits, stop);
    return exchange.finish(exchange.handle() ? curl_easy_perform(exchange.handle()) : CURLE_OK);
}

}  // namespace eng
