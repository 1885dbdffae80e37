#pragma once
// HTTP for the game: requests run side by side on a worker thread, so a slow server holds
// back only its own request, and their answers come back on the main thread, once a frame,
// in a later frame than the request (not necessarily in the order sent). Every exchange is
// bounded by the engine's `HttpLimits`. Each exchange is traced as
// {"kind":"http","method","url","status"} (status 0: no answer). Offline (the console and
// the tests, unless they turn it on) no request leaves the machine: each ends with status 0.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/http_types.hpp"

typedef void CURLM;

namespace eng {

class Engine;
class MainQueue;

class Http {
public:
    using Done = std::function<void(HttpResponse)>;

    Http(Engine& engine, MainQueue& main, bool online);
    /// Abandons the transfers still running; their `done` never runs.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// Sends `request` in the background; `done` runs on the main thread with the answer.
    void send(HttpRequest request, Done done);
    /// Sends `request` and waits for the answer: for the game's background threads only,
    /// never the main thread. The trace event follows in the next frame.
    HttpResponse fetch(const HttpRequest& request);

    /// Whether requests may reach the network.
    bool online() const { return online_; }
    void set_online(bool online) { online_ = online; }

    /// The bounds of the requests sent from now on.
    HttpLimits limits() const;
    void set_limits(const HttpLimits& limits);

private:
    struct Job {
        HttpRequest request;
        HttpLimits limits;
        Done done;
    };
    struct Running;
    void trace_later(const HttpRequest& request, int status);
    void answer_later(const HttpRequest& request, HttpResponse response, Done done);
    void work();
    /// Puts the waiting jobs on the multi handle (worker thread, under the lock).
    void start_jobs(std::vector<std::unique_ptr<Running>>& running);
    /// Answers the transfers that ended (worker thread).
    void answer_finished(std::vector<std::unique_ptr<Running>>& running);

    Engine& engine_;
    MainQueue& main_;
    std::atomic<bool> online_;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    HttpLimits limits_;
    std::deque<Job> jobs_;
    CURLM* multi_ = nullptr;  // with the worker, started by the first online request
    std::thread worker_;
};

}  // namespace eng
