// The bridge to the native host on the desktop: every call shows in the trace, the bridge
// answers "", sharing reports its picture and quitting asks the engine to end the game.

#include <gtest/gtest.h>

#include "engine/text/localization.hpp"
#include "game/core/ids.hpp"
#include "game/services/ro_native_bridge.hpp"
#include "game/services/vostrelle_external.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using nlohmann::json;

// Starts a game for each test and reads what a bridge call left behind in the engine's trace. Most
// tests follow one order: note trace().next(), make the call, then fetch the events of one kind
// from that number on. The mark has to come before the call, or the call's own event falls outside
// the range read. The quit test reads no events and checks the engine's flag and the store
// instead.
class NativeBridge : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    std::vector<json> native_since(int64_t since) {
        return run.engine().trace().of_kind("native", since);
    }
    test::GameRun run;
};

TEST_F(NativeBridge, HostCallsShowInTheTraceWithTheirTexts) {
    struct Case {
        std::function<void()> call;
        json event;
    };
    // Each expected event is a JSON object because every inner list is a pair that begins with a
    // string. A call without arguments is spelled json::array(), since a bare {} would build null
    // instead of an empty list.
    const Case cases[] = {
        {[] { VostrelleExternal::ShowRedeem(); },
         {{"call", "ShowRedeem"}, {"args", json::array()}}},
        {[] { VostrelleExternal::showInterstialAd(""); },
         {{"call", "showInterstialAd"}, {"args", {""}}}},
        {[] { VostrelleExternal::showInterstialAd("unit-7"); },
         {{"call", "showInterstialAd"}, {"args", {"unit-7"}}}},
        {[] { VostrelleExternal::showIncentivizeAd(); },
         {{"call", "showIncentivizeAd"}, {"args", json::array()}}},
        {[] { VostrelleExternal::ShareApp("text", "title", "/saves/screenshot.png"); },
         {{"call", "ShareApp"}, {"args", {"text", "title", "/saves/screenshot.png"}}}},
    };
    for (const Case& c : cases) {
        // A fresh mark for each case keeps the events of earlier cases out of the count of one
        // below.
        const int64_t since = run.engine().trace().next();
        c.call();
        const std::vector<json> events = native_since(since);
        // The assertion stops the test here if nothing was traced, so events[0] below is not read
        // from an empty vector.
        ASSERT_EQ(events.size(), 1u) << c.event.dump();
        EXPECT_EQ(events[0]["call"], c.event["call"]);
        EXPECT_EQ(events[0]["args"], c.event["args"]);
    }
}

TEST_F(NativeBridge, SharingReportsThePictureItWasGiven) {
    const int64_t since = run.engine().trace().next();
    VostrelleExternal::ShareApp("text", "title", "/saves/screenshot.png");
    const std::vector<json> logs = run.engine().trace().of_kind("log", since);
    ASSERT_EQ(logs.size(), 1u);
    // The path may stand anywhere in the log line, so the wording around it is free to change.
    EXPECT_NE(logs[0]["text"].get<std::string>().find("/saves/screenshot.png"), std::string::npos);
}

TEST_F(NativeBridge, PlatformOperationsAnswerNothingHere) {
    for (const char* op : {"hapticFeedback", "authenticateLocalPlayer", "showLeaderboardMoney",
                           "reportLeaderboardMoney"}) {
        const int64_t since = run.engine().trace().next();
        EXPECT_EQ(RONativeBridge::Instance().call(op, "11000"), "");
        const std::vector<json> events = native_since(since);
        ASSERT_EQ(events.size(), 1u) << op;
        EXPECT_EQ(events[0]["call"], op);
        // The one argument is traced as a list of one text, not as a bare string.
        EXPECT_EQ(events[0]["args"], json({"11000"}));
    }
}

TEST_F(NativeBridge, AGiftCodeAnswerOtherThanSuccessShowsTheNetworkNotice) {
    const std::string network = run.engine().localization().Get("effect_network");
    // The answer is judged as text: "00" would equal 0 as a number, yet it is refused and only "0"
    // passes.
    for (const auto& [answer, refused] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"-1", true}, {"", true}, {"00", true}, {"0", false}}) {
        // Without a new mark, the notices of the refused answers would still be counted when "0"
        // expects none.
        const int64_t since = run.engine().trace().next();
        run.find<VostrelleExternal>().RedeemCodeCallback(answer);
        const std::vector<json> notices = run.engine().trace().of_kind("notice", since);
        ASSERT_EQ(notices.size(), refused ? 1u : 0u) << '"' << answer << '"';
        if (refused) {
            EXPECT_EQ(notices[0]["value"], notice::network);
            EXPECT_EQ(notices[0]["text"], network);
        }
    }
}

TEST_F(NativeBridge, QuitGameAsksTheEngineToEndTheGameAfterThisFrame) {
    // A live value that differs from the stored one makes an early save visible. Had quitting
    // saved at once, the store would no longer read "120" below.
    run.world().player_HP = 66.5f;
    VostrelleExternal::QuitGame();
    EXPECT_TRUE(run.engine().quit_requested());
    // The quit sequence is the loop's, once the frame is over: nothing is saved yet.
    EXPECT_EQ(run.store().text(keys::Player_HP), "120");
}

}  // namespace
}  // namespace game
