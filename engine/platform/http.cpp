#include "engine/platform/http.hpp"

#include <cctype>

#include "engine/core/engine.hpp"
#include "engine/platform/http_transport.hpp"
#include "engine/platform/main_queue.hpp"

namespace eng {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (const auto& [key, value] : headers)
        if (same(key, name)) return value;
    return std::nullopt;
}

Http::Http(Engine& engine, MainQueue& main, bool online)
    : engine_(engine), main_(main), online_(online) {}

Http::~Http() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

HttpResponse Http::exchange(const HttpRequest& request) {
    if (!online_) {
        HttpResponse offline;
        offline.error = "offline";
        return offline;
    }
    return perform_http(request, stopping_);
}

void Http::trace_later(const HttpRequest& request, int status) {
    main_.post([this, method = request.method, url = request.url, status] {
        engine_.emit("http", {{"method", method}, {"url", url}, {"status", status}});
    });
}

void Http::answer_later(const HttpRequest& request, HttpResponse response, Done done) {
    // The trace event and the answer arrive together, in the same drain.
    trace_later(request, response.status);
    main_.post([done = std::move(done), response = std::move(response)]() mutable {
        if (done) done(std::move(response));
    });
}

void Http::send(HttpRequest request, Done done) {
    if (!online_) {
        // Answered at once, so that offline runs are the same frame by frame.
        answer_later(request, exchange(request), std::move(done));
        return;
    }
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(request), std::move(done)});
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_one();
}

HttpResponse Http::fetch(const HttpRequest& request) {
    HttpResponse response = exchange(request);
    trace_later(request, response.status);
    return response;
}

void Http::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        HttpResponse response = exchange(job.request);
        lock.lock();
        if (stopping_) return;
        answer_later(job.request, std::move(response), std::move(job.done));
    }
}

}  // namespace eng
