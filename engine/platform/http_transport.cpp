#include "engine/platform/http_transport.hpp"

#include <curl/curl.h>

#include <memory>

#include "engine/platform/cookie_jar.hpp"
#include "engine/platform/curl_global.hpp"

namespace eng {

namespace {

constexpr long connect_timeout_s = 15;
// A stalled answer (under one byte a second for this long) is given up.
constexpr long stall_timeout_s = 30;

struct Transfer {
    HttpResponse response;
    const std::atomic<bool>* stop = nullptr;
};

size_t on_body(char* data, size_t, size_t n, void* user) {
    static_cast<Transfer*>(user)->response.body.append(data, n);
    return n;
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' '))
        s.remove_suffix(1);
    return std::string(s);
}

size_t on_header(char* data, size_t, size_t n, void* user) {
    auto& headers = static_cast<Transfer*>(user)->response.headers;
    const std::string_view line(data, n);
    // A status line starts the headers of the next answer (after a followed redirect).
    if (line.starts_with("HTTP/"))
        headers.clear();
    else if (const size_t colon = line.find(':'); colon != std::string_view::npos)
        headers.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    return n;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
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

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

HttpResponse perform_http(const HttpRequest& request, const std::atomic<bool>& stop) {
    curl_global();
    Transfer transfer;
    transfer.stop = &stop;
    if (request.method != "GET" && request.method != "POST") {
        transfer.response.error = "unsupported method " + request.method;
        return transfer.response;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, connect_timeout_s);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, stall_timeout_s);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, request.follow_redirects ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &on_header);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &on_progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    if (!request.user_agent.empty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, request.user_agent.c_str());
    if (request.cookies) {
        curl_easy_setopt(c, CURLOPT_SHARE, request.cookies->handle());
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");  // turns the cookie engine on
    }
    if (request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    }
    // Exactly the caller's headers: libcurl's own content type and "Expect" are taken out.
    std::unique_ptr<curl_slist, ListDeleter> list;
    auto add = [&](const std::string& line) {
        list.reset(curl_slist_append(list.release(), line.c_str()));
    };
    bool has_content_type = false;
    for (const auto& [name, value] : request.headers) {
        add(name + ": " + value);
        has_content_type = has_content_type || curl_strequal(name.c_str(), "Content-Type");
    }
    if (request.method == "POST") {
        if (!has_content_type) add("Content-Type:");
        add("Expect:");
    }
    if (list) curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());

    const CURLcode result = curl_easy_perform(c);
    HttpResponse& response = transfer.response;
    if (result != CURLE_OK) {
        response = {};
        response.error = stop.load() ? "abandoned" : curl_easy_strerror(result);
        return response;
    }
    long status = 0, version = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(c, CURLINFO_HTTP_VERSION, &version);
    response.status = static_cast<int>(status);
    response.version = version_text(version);
    if (response.status == 0) response.error = "no HTTP answer";
    return response;
}

}  // namespace eng
