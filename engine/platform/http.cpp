/*
 * Runs requests side by side on one worker thread over a curl multi handle and passes their
 * answers to the main queue. send queues a job and starts the worker on first use; work turns jobs
 * into running transfers, drives them and posts an answer for each that ends. The mutex guards the
 * jobs and limits, while the list of running transfers belongs to the worker alone. fetch goes
 * around the worker and performs its transfer on the calling thread.
 */
#include "engine/platform/http.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.hpp"
#include "engine/platform/curl_global.hpp"
#include "engine/platform/http_transport.hpp"
#include "engine/platform/main_queue.hpp"

namespace eng {

// Names match whatever their case, and the first match wins when a header is repeated.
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

namespace {

HttpResponse offline() {
    HttpResponse answer;
    answer.error = "offline";
    return answer;
}

}  // namespace

// The exchange gives libcurl pointers to itself and into the request, so the request is declared
// first and outlives it. Each Running sits behind a unique_ptr, which keeps those addresses fixed
// when the vector grows or erases.
struct Http::Running {
    Running(Job job, const std::atomic<bool>& stop)
        : request(std::move(job.request)),
          done(std::move(job.done)),
          exchange(request, job.limits, stop) {}
    HttpRequest request;
    Done done;
    HttpExchange exchange;
};

Http::Http(Engine& engine, MainQueue& main, bool online)
    : engine_(engine), main_(main), online_(online) {}

// The flag is set under the lock so that an idle worker cannot miss it between testing its
// condition and falling asleep. The multi handle is freed only after the join, since the worker
// uses it to the end; if no online request ever started the worker, there is nothing to free.
Http::~Http() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (!worker_.joinable()) return;
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
}

HttpLimits Http::limits() const {
    std::lock_guard lock(mutex_);
    return limits_;
}

void Http::set_limits(const HttpLimits& limits) {
    std::lock_guard lock(mutex_);
    limits_ = limits;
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
        answer_later(request, offline(), std::move(done));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // The limits are copied with the job, so a later set_limits does not affect requests
        // already queued.
        jobs_.push_back({std::move(request), limits_, std::move(done)});
        if (!worker_.joinable()) {
            curl_global();
            // The worker uses the multi handle without checking it, so it must exist before the
            // thread starts.
            multi_ = curl_multi_init();
            worker_ = std::thread([this] { work(); });
        }
    }
    // The worker may be asleep in either place, so both are woken. A curl wakeup sent while it is
    // not polling makes its next poll return at once.
    wake_.notify_one();
    curl_multi_wakeup(multi_);
}

HttpResponse Http::fetch(const HttpRequest& request) {
    const HttpResponse response = online_ ? perform_http(request, limits(), stopping_) : offline();
    trace_later(request, response.status);
    return response;
}

void Http::start_jobs(std::vector<std::unique_ptr<Running>>& running) {
    for (Job& job : jobs_) {
        auto transfer = std::make_unique<Running>(std::move(job), stopping_);
        // No handle means the constructor refused the request; finish then returns the error
        // stored there and ignores the code passed in.
        if (!transfer->exchange.handle()) {
            answer_later(transfer->request, transfer->exchange.finish(CURLE_OK),
                         std::move(transfer->done));
            continue;
        }
        curl_multi_add_handle(multi_, transfer->exchange.handle());
        running.push_back(std::move(transfer));
    }
    jobs_.clear();
}

void Http::answer_finished(std::vector<std::unique_ptr<Running>>& running) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = std::find_if(running.begin(), running.end(), [&](const auto& r) {
            return r->exchange.handle() == message->easy_handle;
        });
        if (it == running.end()) continue;
        const CURLcode result = message->data.result;  // the message dies with the removal
        Running& done = **it;
        // The easy handle must leave the multi handle before erase destroys the exchange that owns
        // it.
        curl_multi_remove_handle(multi_, done.exchange.handle());
        answer_later(done.request, done.exchange.finish(result), std::move(done.done));
        running.erase(it);
    }
}

void Http::work() {
    std::vector<std::unique_ptr<Running>> running;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // Idle, the worker sleeps on the lock's condition; busy, on the transfers' sockets.
            if (running.empty()) wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            start_jobs(running);
        }
        int active = 0;
        curl_multi_perform(multi_, &active);
        answer_finished(running);
        // Sleeps until a socket is ready, a wakeup arrives or a second passes. With nothing
        // running, the loop goes back to the condition instead.
        if (!running.empty()) curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Transfers cut short by the stop are detached before the vector's destruction cleans up their
    // easy handles.
    for (const auto& transfer : running)
        curl_multi_remove_handle(multi_, transfer->exchange.handle());
}

}  // namespace eng
