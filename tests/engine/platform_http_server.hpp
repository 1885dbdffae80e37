#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for the platform's tests: it
// records every request and answers each on a thread of its own, with what the test's
// handler returns or, for answers that trickle, stall or never end, with what its streamer
// writes. Stopping it ends every answer still being written.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace eng::test {

struct SeenRequest {
    std::string method, target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string header(const std::string& name) const {
        for (const auto& [k, v] : headers)
            if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
        return "";
    }
    bool has_header(const std::string& name) const {
        for (const auto& [k, v] : headers)
            if (strcasecmp(k.c_str(), name.c_str()) == 0) return true;
        return false;
    }
};

class HttpTestServer {
public:
    /// One client's connection, for a streamer that writes the answer itself.
    class Connection {
    public:
        /// Sends raw bytes; false once the client has gone or the server is stopping.
        bool send(std::string_view data) {
            return !server_.stopping() && ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL) ==
                                              static_cast<ssize_t>(data.size());
        }
        /// Waits `time`; false (at once) when the server is stopping.
        bool pause(std::chrono::milliseconds time) { return server_.pause(time); }

    private:
        friend class HttpTestServer;
        Connection(HttpTestServer& server, int fd) : server_(server), fd_(fd) {}
        HttpTestServer& server_;
        int fd_;
    };

    /// Returns the whole answer after the status line's "HTTP/1.1 ": "200 OK\r\nA: b\r\n\r\nbody".
    using Handler = std::function<std::string(const SeenRequest&)>;
    /// Writes the whole answer, status line included, and returns when done.
    using Streamer = std::function<void(const SeenRequest&, Connection&)>;

    explicit HttpTestServer(Handler handler)
        : HttpTestServer(Streamer([handler = std::move(handler)](const SeenRequest& r,
                                                                 Connection& out) {
              const std::string reply = handler(r);
              // Every answer closes its connection, so each request is seen on its own.
              const size_t body_at = reply.find("\r\n\r\n");
              const std::string body =
                  body_at == std::string::npos ? "" : reply.substr(body_at + 4);
              out.send("HTTP/1.1 " + reply.substr(0, body_at) +
                       "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\n\r\n" + body);
          })) {}

    explicit HttpTestServer(Streamer streamer) : streamer_(std::move(streamer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        listen(listener_, 16);
        thread_ = std::thread([this] { serve(); });
    }
    ~HttpTestServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // Wakes every answer blocked on its client.
            for (const int client : clients_) shutdown(client, SHUT_RDWR);
        }
        wake_.notify_all();
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
        for (std::thread& answer : answers_) answer.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<SeenRequest> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    bool stopping() const {
        std::lock_guard lock(mutex_);
        return stopping_;
    }
    bool pause(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex_);
        return !wake_.wait_for(lock, time, [this] { return stopping_; });
    }

    void serve() {
        for (;;) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::lock_guard lock(mutex_);
            if (stopping_) {
                close(client);
                return;
            }
            clients_.insert(client);
            answers_.emplace_back([this, client] {
                answer(client);
                std::lock_guard done(mutex_);
                clients_.erase(client);
                close(client);
            });
        }
    }

    void answer(int client) {
        std::string data;
        char buffer[4096];
        size_t head_end = std::string::npos;
        while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            data.append(buffer, static_cast<size_t>(n));
        }
        SeenRequest request;
        const std::string head = data.substr(0, head_end);
        size_t line_end = head.find("\r\n");
        const std::string first = head.substr(0, line_end);
        request.method = first.substr(0, first.find(' '));
        request.target = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
        size_t length = 0;
        while (line_end != std::string::npos && line_end < head.size()) {
            const size_t next = head.find("\r\n", line_end + 2);
            const std::string line = head.substr(
                line_end + 2, next == std::string::npos ? std::string::npos : next - line_end - 2);
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                request.headers.emplace_back(line.substr(0, colon), value);
                if (strcasecmp(line.substr(0, colon).c_str(), "Content-Length") == 0)
                    length = std::stoul(value);
            }
            line_end = next;
        }
        request.body = data.substr(head_end + 4);
        while (request.body.size() < length) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.body.append(buffer, static_cast<size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            seen_.push_back(request);
        }
        Connection out(*this, client);
        streamer_(request, out);
    }

    Streamer streamer_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::set<int> clients_;
    std::vector<std::thread> answers_;
    std::vector<SeenRequest> seen_;
};

}  // namespace eng::test
