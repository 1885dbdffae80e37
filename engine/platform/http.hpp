#pragma once
// HTTP for the game: requests run on a worker thread and their answers come back on the
// main thread, once a frame, in a later frame than the request. Each exchange is traced as
// {"kind":"http","method","url","status"} (status 0: no answer). Offline (the console and
// the tests, unless they turn it on) no request leaves the machine: each ends with status 0.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/platform/http_types.hpp"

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

private:
    struct Job {
        HttpRequest request;
        Done done;
    };
    HttpResponse exchange(const HttpRequest& request);
    void trace_later(const HttpRequest& request, int status);
    void answer_later(const HttpRequest& request, HttpResponse response, Done done);
    void work();

    Engine& engine_;
    MainQueue& main_;
    std::atomic<bool> online_;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::thread worker_;  // started by the first request
};

}  // namespace eng
