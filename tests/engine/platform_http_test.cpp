// HTTP: requests run on a worker, answers come back on the main thread in a later frame,
// headers, bodies, cookies and redirects go out exactly as asked, offline nothing leaves
// the machine, every exchange keeps within its limits and a stalled one holds back no
// other. Only a server of the test's own on 127.0.0.1 is ever contacted.

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/cookie_jar.hpp"
#include "engine/platform/http.hpp"
#include "platform_http_server.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// Drives the engine's HTTP client against a server on loopback and compares what the client
// reports with what the server recorded. Answers to send() arrive through a callback that runs
// while the test pumps frames, so a test must keep calling frames() until its answer is there;
// exchange() does this for one request. fetch() blocks instead and is called from a thread of its
// own. The later tests use streamers that trickle, stall, redirect or flood, to show which limit
// ends an exchange and that one stalled request leaves the others alone.
struct PlatformHttp : ::testing::Test {
    PlatformHttp() { t.engine.http().set_online(true); }

    /// Sends `request` and runs frames until its answer arrives (the worker is real).
    HttpResponse exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        t.engine.http().send(std::move(request), [&](HttpResponse r) { answer = std::move(r); });
        // The callback must wait for a frame, even if the worker is already done.
        EXPECT_FALSE(answer) << "answered inside the request";
        EXPECT_TRUE(frames_until([&] { return answer.has_value(); })) << "no answer";
        // After a timeout this hands back a default response, so the caller's own checks can still
        // run instead of reading an empty optional.
        return answer.value_or(HttpResponse{});
    }

    /// Runs frames until `done` holds, for at most ten seconds; whether it came to hold.
    template <class Done>
    bool frames_until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the deadline, so one that already holds returns true
        // without running a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            t.frames(1);
            // Frames can pass faster than the network answers, so the millisecond gives the worker
            // real time; the second test skips the sleep once the frame has brought the answer.
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Googletest builds a new fixture for each test, so the online switch, the limits and the
    // trace start afresh and a test can count trace entries from zero.
    TestEngine t;
};

TEST_F(PlatformHttp, GetAnswersOnTheMainThreadWithStatusHeadersAndBody) {
    HttpTestServer server([](const SeenRequest&) { return "200 OK\r\nX-Answer: 42\r\n\r\nhello"; });
    const auto caller = std::this_thread::get_id();
    std::thread::id answered_on;
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = server.url("/time");
    t.engine.http().send(request, [&](HttpResponse r) {
        // Noted inside the callback and compared with the caller's thread below: the answer must
        // run on the thread that pumps the frames, not on the worker.
        answered_on = std::this_thread::get_id();
        answer = std::move(r);
    });
    for (int i = 0; i < 10000 && !answer; ++i) {
        t.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answered_on, caller);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->version, "1.1");
    EXPECT_EQ(answer->body, "hello");
    // Asked for in lower case though the server sent X-Answer, so the lookup has to ignore case; a
    // header that is absent gives nullopt, not an empty string.
    EXPECT_EQ(answer->header("x-answer"), "42");
    EXPECT_EQ(answer->header("X-Missing"), std::nullopt);
    const auto traced = t.engine.trace().of_kind("http");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["method"], "GET");
    EXPECT_EQ(traced[0]["url"], request.url);
    EXPECT_EQ(traced[0]["status"], 200);
}

TEST_F(PlatformHttp, PostSendsTheBodyAndExactlyTheCallersHeadersInOrder) {
    // With no blank line in the reply, the server takes all of it as the head and adds a
    // Content-Length of 0.
    HttpTestServer server([](const SeenRequest&) { return "200 OK"; });
    HttpRequest request;
    request.method = "POST";
    request.url = server.url("/verify");
    // The semicolon between the two members makes this invalid JSON. The server must receive these
    // very bytes, so the client may not parse or tidy a body.
    request.body = "{\"appName\":\"x\";\"redeemCode\":\"ABC\"}";
    request.headers = {{"X-First", "1"}, {"X-Second", "2"}};
    request.user_agent = "scrapheart-test";
    EXPECT_EQ(exchange(request).status, 200);
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, request.body);
    EXPECT_EQ(seen[0].header("User-Agent"), "scrapheart-test");
    // The caller set neither header, so a client that adds its own defaults to a POST fails here.
    EXPECT_FALSE(seen[0].has_header("Content-Type"));
    EXPECT_FALSE(seen[0].has_header("Expect"));
    std::vector<std::string> order;
    // Other headers, such as User-Agent, are sent too, so the order is compared among the X- ones
    // alone.
    for (const auto& [name, value] : seen[0].headers)
        if (name.starts_with("X-")) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"X-First", "X-Second"}));
}

TEST_F(PlatformHttp, RedirectsAreFollowedOnlyWhenAsked) {
    HttpTestServer server([](const SeenRequest& r) -> std::string {
        if (r.target == "/old") return "302 Found\r\nLocation: /new";
        return "200 OK\r\nX-Where: new\r\n\r\narrived";
    });
    HttpRequest manual;
    manual.url = server.url("/old");
    manual.follow_redirects = false;
    const HttpResponse stopped = exchange(manual);
    EXPECT_EQ(stopped.status, 302);
    EXPECT_EQ(stopped.header("Location"), "/new");
    // A single recorded request shows that /new was not fetched behind the caller's back.
    EXPECT_EQ(server.seen().size(), 1u);

    HttpRequest automatic = manual;
    automatic.follow_redirects = true;
    const HttpResponse followed = exchange(automatic);
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");
    EXPECT_EQ(followed.header("X-Where"), "new");
    EXPECT_EQ(followed.header("Location"), std::nullopt) << "headers of the final answer only";
    // One request from the manual run plus /old and /new from the automatic one make three.
    EXPECT_EQ(server.seen().size(), 3u);
}

TEST_F(PlatformHttp, ACookieJarCarriesCookiesToLaterRequestsThatShareIt) {
    HttpTestServer server([](const SeenRequest& r) -> std::string {
        // Path=/ makes the cookie valid for /cross as well, not just for paths near /login.
        if (r.target == "/login") return "200 OK\r\nSet-Cookie: session=abc; Path=/";
        return "200 OK";
    });
    auto jar = std::make_shared<CookieJar>();
    HttpRequest login;
    login.url = server.url("/login");
    login.cookies = jar;
    exchange(login);
    HttpRequest with_jar;
    with_jar.url = server.url("/cross");
    with_jar.cookies = jar;
    exchange(with_jar);
    HttpRequest without = with_jar;
    without.cookies = nullptr;
    exchange(without);
    HttpRequest other_jar = with_jar;
    other_jar.cookies = std::make_shared<CookieJar>();
    exchange(other_jar);
    const auto seen = server.seen();
    // exchange() waits for each answer before the next request goes out, so the indices follow the
    // calls: 0 login, 1 the same jar, 2 no jar, 3 a fresh jar.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].header("Cookie"), "session=abc");
    EXPECT_FALSE(seen[2].has_header("Cookie"));
    EXPECT_FALSE(seen[3].has_header("Cookie"));
}

TEST_F(PlatformHttp, OfflineNothingLeavesAndTheAnswerIsStatusZeroInTheNextFrame) {
    HttpTestServer server([](const SeenRequest&) { return "200 OK"; });
    // Undoes what the fixture's constructor switched on.
    t.engine.http().set_online(false);
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = server.url("/time");
    t.engine.http().send(request, [&](HttpResponse r) { answer = std::move(r); });
    EXPECT_FALSE(answer);
    // A single frame has to be enough, as there is no network to wait for.
    t.frames(1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_EQ(answer->error, "offline");
    // The server is up and listening, so an empty record shows that the switch, not a failed
    // connection, kept the request back.
    EXPECT_TRUE(server.seen().empty());
    ASSERT_EQ(t.engine.trace().of_kind("http").size(), 1u);
    EXPECT_EQ(t.engine.trace().of_kind("http")[0]["status"], 0);
}

TEST_F(PlatformHttp, ARefusedConnectionIsStatusZeroWithAReason) {
    int port = 0;
    {
        // Borrows a port the system had free and gives it up at the end of the block, so that
        // nothing listens there when the request is made.
        HttpTestServer closed([](const SeenRequest&) { return "200 OK"; });
        port = std::stoi(closed.url("").substr(std::string("http://127.0.0.1:").size()));
    }
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/";
    const HttpResponse answer = exchange(request);
    EXPECT_EQ(answer.status, 0);
    EXPECT_FALSE(answer.error.empty());
}

TEST_F(PlatformHttp, FetchBlocksABackgroundThreadAndIsTracedInTheNextFrame) {
    HttpTestServer server(
        [](const SeenRequest&) { return "200 OK\r\n\r\n{\"resultCode\":\"0\"}"; });
    HttpRequest request;
    request.method = "POST";
    request.url = server.url("/cross");
    HttpResponse answer;
    // The main thread sits in join() and runs no frames meanwhile, so fetch() must finish without
    // them; its trace entry does need one, hence the counts of 0 and then 1 below.
    std::thread task([&] { answer = t.engine.http().fetch(request); });
    task.join();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "{\"resultCode\":\"0\"}");
    EXPECT_TRUE(t.engine.trace().of_kind("http").empty());
    t.frames(1);
    EXPECT_EQ(t.engine.trace().of_kind("http").size(), 1u);
}

TEST_F(PlatformHttp, OnlyHttpAndHttpsAreSent) {
    HttpRequest request;
    // A path that exists on common Unix systems, so the empty body comes from refusing the scheme
    // and not from a missing file.
    request.url = "file:///etc/passwd";
    const HttpResponse answer = exchange(request);
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.body.empty());
}

using namespace std::chrono_literals;
using Connection = HttpTestServer::Connection;

// Answers no well-behaved server sends; each ends by itself within seconds.

/// A declared body of `bytes`, one byte every `every`.
HttpTestServer::Streamer trickle(std::chrono::milliseconds every, size_t bytes) {
    // Captures by value, because the streamer is called long after trickle() has returned.
    return [=](const SeenRequest&, Connection& out) {
        if (!out.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                      std::to_string(bytes) + "\r\n\r\n"))
            return;
        // Ends early when the server stops or the client has gone. Left alone, 200 bytes at 25 ms
        // take 5 s, far past a total of 1 s; 100 bytes at 50 ms come at 20 a second, under a low
        // speed of 100.
        for (size_t i = 0; i < bytes && out.pause(every) && out.send("x"); ++i) {
        }
    };
}

/// Accepts the request and says nothing for five seconds.
void silent(const SeenRequest&, Connection& out) {
    out.pause(5s);
}

/// "/hop/N" redirects to "/hop/N+1" for ever; "/down/N" counts down to an answer at 0.
void redirects(const SeenRequest& r, Connection& out) {
    const bool hop = r.target.starts_with("/hop/");
    // The number after the last slash is the only state, so each request stands alone: /down/3
    // leads to 2, 1 and 0, which is four requests with the first.
    const int n = std::stoi(r.target.substr(r.target.rfind('/') + 1));
    const std::string next =
        hop ? "/hop/" + std::to_string(n + 1) : "/down/" + std::to_string(n - 1);
    out.send(!hop && n == 0
                 ? "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 4\r\n\r\nhere"
                 : "HTTP/1.1 302 Found\r\nLocation: " + next +
                       "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
}

/// `bytes` of body (64 MiB at most), its length not declared.
HttpTestServer::Streamer flood(size_t bytes) {
    return [=](const SeenRequest&, Connection& out) {
        // Without a length the end of the body is the closing of the connection, so the client can
        // find it too large only by counting what arrives.
        if (!out.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) return;
        const std::string chunk(64 << 10, 'x');
        // The last piece is cut to what remains: for 65537 bytes the loop sends 65536 and then 1.
        for (size_t sent = 0; sent < std::min<size_t>(bytes, 64 << 20); sent += chunk.size())
            if (!out.send(std::string_view(chunk).substr(0, std::min(chunk.size(), bytes - sent))))
                return;
    };
}

/// Declares a body of a gigabyte and sends none of it for five seconds.
void declared_gigabyte(const SeenRequest&, Connection& out) {
    // As no body follows, the client has to refuse on the declared length alone.
    if (out.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1073741824\r\n\r\n"))
        out.pause(5s);
}

/// Header lines of a kilobyte each, 64 MiB of them at most, and never a body.
void endless_headers(const SeenRequest&, Connection& out) {
    if (!out.send("HTTP/1.1 200 OK\r\n")) return;
    // Each line is 7 + 1000 + 2 = 1009 bytes, so a bound of 65536 is passed within the 65th line.
    const std::string line = "X-Pad: " + std::string(1000, 'p') + "\r\n";
    for (int i = 0; i < 65536 && out.send(line); ++i) {
    }
}

// 65536 bytes. The expected error texts in the table spell this number out, so they must change
// with it.
constexpr size_t kCap = 64 << 10;

// One row of the table: how the server behaves, which limits the client gets and what must come of
// it. A row runs once through send() and once through fetch(), with the same expectations for
// both.
struct LimitCase {
    const char* name;
    // Fields that a row does not name keep the defaults of HttpLimits.
    HttpLimits limits;
    HttpTestServer::Streamer server;
    std::string path;
    bool follow_redirects;
    // Zero when the client broke the exchange off, otherwise the status of the last answer.
    int status;
    std::string error;  ///< a part of the expected error; empty: none
    // Redirects count on top of the first request: with max_redirects at 3, /hop/0 to /hop/3 are
    // seen, which makes 4.
    size_t requests;    ///< what the server saw
    // Zero for an exchange broken off, even if part of the body had arrived: a partial body is not
    // handed over.
    size_t body;        ///< bytes of the body that came back
};

// Each case leaves on exactly one limit: the others are far off.
const LimitCase limit_cases[] = {
    {"trickle past the total time",
     {.total = 1s, .low_speed_bytes = 0},
     trickle(25ms, 200),
     "/",
     true,
     0,
     "Timeout",
     1,
     0},
    {"trickle under the low speed",
     {.total = 30s, .low_speed_bytes = 100, .low_speed_time = 1s},
     trickle(50ms, 100),
     "/",
     true,
     0,
     "Timeout",
     1,
     0},
    {"silence under the low speed",
     {.total = 30s, .low_speed_bytes = 1, .low_speed_time = 1s},
     silent,
     "/",
     true,
     0,
     "Timeout",
     1,
     0},
    {"redirects for ever", {.max_redirects = 3}, redirects, "/hop/0", true, 0, "redirects", 4, 0},
    {"as many redirects as allowed",
     {.max_redirects = 3},
     redirects,
     "/down/3",
     true,
     200,
     "",
     4,
     4},
    {"redirects for ever, not followed",
     {.max_redirects = 3},
     redirects,
     "/hop/0",
     false,
     302,
     "",
     1,
     0},
    {"a declared body over the bound",
     {.max_answer_bytes = kCap},
     declared_gigabyte,
     "/",
     true,
     0,
     "larger than 65536 bytes",
     1,
     0},
    {"an undeclared body over the bound",
     {.max_answer_bytes = kCap},
     flood(kCap + 1),
     "/",
     true,
     0,
     "larger than 65536 bytes",
     1,
     0},
    {"headers without end",
     {.max_answer_bytes = kCap},
     endless_headers,
     "/",
     true,
     0,
     "larger than 65536 bytes",
     1,
     0},
    {"a body within the bound",
     {.max_answer_bytes = kCap},
     flood(kCap - 1024),
     "/",
     true,
     200,
     "",
     1,
     kCap - 1024},
};

TEST_F(PlatformHttp, EveryExchangeEndsWithinItsLimits) {
    for (const LimitCase& c : limit_cases) {
        for (const bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (blocking ? " (fetch)" : " (send)"));
            // A new server for each run, so its record of requests starts empty.
            HttpTestServer server(c.server);
            t.engine.http().set_limits(c.limits);
            HttpRequest request;
            request.url = server.url(c.path);
            request.follow_redirects = c.follow_redirects;
            HttpResponse answer;
            if (blocking) {
                std::thread task([&] { answer = t.engine.http().fetch(request); });
                task.join();
            } else {
                answer = exchange(request);
            }
            EXPECT_EQ(answer.status, c.status) << answer.error;
            // No error is compared exactly, because a search for an empty part would succeed in
            // any text.
            if (c.error.empty())
                EXPECT_EQ(answer.error, "");
            else
                EXPECT_NE(answer.error.find(c.error), std::string::npos) << answer.error;
            EXPECT_EQ(answer.body.size(), c.body);
            EXPECT_EQ(server.seen().size(), c.requests);
        }
    }
}

TEST_F(PlatformHttp, AConnectionNeverTakenUpEndsAtTheConnectLimit) {
    // A listener that accepts nobody, its queue filled: the next connection never completes.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname() below reads the choice back for the clients to
    // use.
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 0);
    std::vector<int> queued;
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, so that connect() returns at once even for a connection the full queue
        // will not complete.
        queued.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        connect(queued.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // Lets the queue fill up before the client under test tries to join it.
    std::this_thread::sleep_for(100ms);
    // The total is far off and the low speed is zero, so the connect limit is the one that can end
    // this within the ten seconds exchange() waits.
    t.engine.http().set_limits({.connect = 300ms, .total = 30s, .low_speed_bytes = 0});
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    const HttpResponse answer = exchange(request);
    EXPECT_EQ(answer.status, 0);
    EXPECT_NE(answer.error.find("Timeout"), std::string::npos) << answer.error;
    // Held open until now, since closing them earlier could have made room in the queue.
    for (const int fd : queued) close(fd);
    close(listener);
}

// Everything but the URL stays at its default, which sends a GET.
HttpRequest get(const std::string& url) {
    HttpRequest request;
    request.url = url;
    return request;
}

/// "/stall" answers once `release` is set (within ten seconds), every other path at once;
/// the body is the path.
HttpTestServer::Streamer stall_until(const std::atomic<bool>& release,
                                     std::atomic<bool>* stall_over = nullptr) {
    // The flag is captured by reference, so it must outlive the server; the tests declare it
    // first, and it is therefore destroyed last.
    return [&release, stall_over](const SeenRequest& r, Connection& out) {
        if (r.target == "/stall") {
            // 1000 waits of 10 ms make the ten seconds; pause() returns false as soon as the
            // server stops, so its destructor is not held up.
            for (int i = 0; i < 1000 && !release && out.pause(10ms); ++i) {
            }
            // Set however the stall ended and before the answer is sent, so false means that the
            // server is still stalling.
            if (stall_over) *stall_over = true;
        }
        out.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                 std::to_string(r.target.size()) + "\r\n\r\n" + r.target);
    };
}

TEST_F(PlatformHttp, StalledRequestsHoldBackNoOther) {
    std::atomic<bool> release = false;
    HttpTestServer server(stall_until(release));
    constexpr size_t stalled = 6;
    // Sized in full beforehand, because the callbacks keep references to the elements and growth
    // would move them.
    std::vector<std::optional<HttpResponse>> stalls(stalled);
    HttpRequest stall;
    stall.url = server.url("/stall");
    for (auto& answer : stalls)
        t.engine.http().send(stall, [&answer](HttpResponse r) { answer = std::move(r); });
    // The server records a request before its streamer runs, and none can finish yet, so six
    // records mean six requests open at the same time.
    ASSERT_TRUE(frames_until([&] { return server.seen().size() == stalled; }));

    const HttpResponse quick = exchange(get(server.url("/quick")));
    EXPECT_EQ(quick.status, 200);
    EXPECT_EQ(quick.body, "/quick");
    // Shows that /quick really overtook the others and did not just follow them.
    for (const auto& answer : stalls) EXPECT_FALSE(answer) << "the stall has not ended yet";

    release = true;
    EXPECT_TRUE(frames_until([&] {
        return std::all_of(stalls.begin(), stalls.end(),
                           [](const auto& a) { return a.has_value(); });
    }));
    for (const auto& answer : stalls) {
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, "/stall");
    }
}

TEST_F(PlatformHttp, ClosingAbandonsAStalledRequestAtOnceAndItsAnswerNeverRuns) {
    std::atomic<bool> release = false, stall_over = false;
    HttpTestServer server(stall_until(release, &stall_over));
    // An engine of its own, as the test has to destroy it halfway, which the fixture's member does
    // not allow.
    auto engine = std::make_unique<TestEngine>();
    engine->engine.http().set_online(true);
    // Keeps the limits far away, so that closing the engine is what ends the request.
    engine->engine.http().set_limits({.total = 30s, .low_speed_bytes = 0});
    bool answered = false;
    engine->engine.http().send(get(server.url("/stall")), [&](HttpResponse) { answered = true; });
    // frames_until() would pump the fixture's engine, so the loop is written out for this one.
    for (int i = 0; i < 10000 && server.seen().empty(); ++i) {
        engine->frames(1);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(server.seen().size(), 1u);
    // Destroys the engine while its request is known to be waiting at the server.
    engine.reset();
    // release is never set, so the stall would last about ten seconds; a flag that is still false
    // shows that the destructor returned before that.
    EXPECT_FALSE(stall_over) << "closing waited for the server";
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace eng::test
