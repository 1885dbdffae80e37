// HTTP: requests run on a worker, answers come back on the main thread in a later frame,
// headers, bodies, cookies and redirects go out exactly as asked, and offline nothing
// leaves the machine. Only a server of the test's own on 127.0.0.1 is ever contacted.

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/platform/cookie_jar.hpp"
#include "engine/platform/http.hpp"
#include "platform_http_server.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

struct PlatformHttp : ::testing::Test {
    PlatformHttp() { t.engine.http().set_online(true); }

    /// Sends `request` and runs frames until its answer arrives (the worker is real).
    HttpResponse exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        t.engine.http().send(std::move(request), [&](HttpResponse r) { answer = std::move(r); });
        EXPECT_FALSE(answer) << "answered inside the request";
        for (int i = 0; i < 10000 && !answer; ++i) {
            t.frames(1);
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(answer) << "no answer";
        return answer.value_or(HttpResponse{});
    }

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
    EXPECT_EQ(answer->header("x-answer"), "42");
    EXPECT_EQ(answer->header("X-Missing"), std::nullopt);
    const auto traced = t.engine.trace().of_kind("http");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["method"], "GET");
    EXPECT_EQ(traced[0]["url"], request.url);
    EXPECT_EQ(traced[0]["status"], 200);
}

TEST_F(PlatformHttp, PostSendsTheBodyAndExactlyTheCallersHeadersInOrder) {
    HttpTestServer server([](const SeenRequest&) { return "200 OK"; });
    HttpRequest request;
    request.method = "POST";
    request.url = server.url("/verify");
    request.body = "{\"appName\":\"x\";\"redeemCode\":\"ABC\"}";
    request.headers = {{"X-First", "1"}, {"X-Second", "2"}};
    request.user_agent = "scrapheart-test";
    EXPECT_EQ(exchange(request).status, 200);
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, request.body);
    EXPECT_EQ(seen[0].header("User-Agent"), "scrapheart-test");
    EXPECT_FALSE(seen[0].has_header("Content-Type"));
    EXPECT_FALSE(seen[0].has_header("Expect"));
    std::vector<std::string> order;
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
    EXPECT_EQ(server.seen().size(), 1u);

    HttpRequest automatic = manual;
    automatic.follow_redirects = true;
    const HttpResponse followed = exchange(automatic);
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");
    EXPECT_EQ(followed.header("X-Where"), "new");
    EXPECT_EQ(followed.header("Location"), std::nullopt) << "headers of the final answer only";
    EXPECT_EQ(server.seen().size(), 3u);
}

TEST_F(PlatformHttp, ACookieJarCarriesCookiesToLaterRequestsThatShareIt) {
    HttpTestServer server([](const SeenRequest& r) -> std::string {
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
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].header("Cookie"), "session=abc");
    EXPECT_FALSE(seen[2].has_header("Cookie"));
    EXPECT_FALSE(seen[3].has_header("Cookie"));
}

TEST_F(PlatformHttp, OfflineNothingLeavesAndTheAnswerIsStatusZeroInTheNextFrame) {
    HttpTestServer server([](const SeenRequest&) { return "200 OK"; });
    t.engine.http().set_online(false);
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = server.url("/time");
    t.engine.http().send(request, [&](HttpResponse r) { answer = std::move(r); });
    EXPECT_FALSE(answer);
    t.frames(1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_EQ(answer->error, "offline");
    EXPECT_TRUE(server.seen().empty());
    ASSERT_EQ(t.engine.trace().of_kind("http").size(), 1u);
    EXPECT_EQ(t.engine.trace().of_kind("http")[0]["status"], 0);
}

TEST_F(PlatformHttp, ARefusedConnectionIsStatusZeroWithAReason) {
    int port = 0;
    {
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
    request.url = "file:///etc/passwd";
    const HttpResponse answer = exchange(request);
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.body.empty());
}

}  // namespace
}  // namespace eng::test
