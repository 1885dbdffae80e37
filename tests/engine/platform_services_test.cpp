// The device services besides HTTP: advertisements end in a later frame as scripted, host
// calls and addresses are traced, and the save store is open before the first scene.

#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_dir.hpp"
#include "engine/platform/ads.hpp"
#include "engine/platform/native_host.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// One row of the table below: the outcomes handed to the ads service, the requests made one after
// another, and what each request must end with. `requests` and `outcomes` are matched by index, so
// both need the same length. `script` may be shorter.
struct AdCase {
    const char* name;
    std::deque<AdOutcome> script;
    std::vector<AdFormat> requests;
    std::vector<AdOutcome> outcomes;
};

class PlatformAds : public ::testing::TestWithParam<AdCase> {};

// Makes all requests in one go, runs a single frame, then compares the outcomes twice: as the
// callbacks received them and as the trace recorded them.
TEST_P(PlatformAds, EachRequestEndsInTheNextFrameAsScripted) {
    const AdCase& c = GetParam();
    TestEngine t;
    t.engine.ads().script(c.script);
    std::vector<AdOutcome> seen;
    for (AdFormat f : c.requests)
        t.engine.ads().request(f, [&](AdOutcome o) { seen.push_back(o); });
    // Still empty here because a request must never call back from inside itself; callers may rely
    // on their own code after `request` running first.
    EXPECT_TRUE(seen.empty()) << "an outcome inside the request";
    t.frames(1);
    EXPECT_EQ(seen, c.outcomes);
    const auto traced = t.engine.trace().of_kind("ad");
    // An assertion rather than an expectation, because the loop below uses the same index into the
    // trace, the requests and the outcomes.
    ASSERT_EQ(traced.size(), c.outcomes.size());
    for (size_t i = 0; i < traced.size(); ++i) {
        EXPECT_EQ(traced[i]["format"], name_of(c.requests[i]));
        EXPECT_EQ(traced[i]["outcome"], name_of(c.outcomes[i]));
    }
}

using enum AdOutcome;
constexpr AdFormat rewarded = AdFormat::Rewarded, interstitial = AdFormat::Interstitial;

// In the second row three rewarded requests meet a script of two, so they end as Cancel,
// Unavailable and then the default Reward. In the third row the interstitial ends as Shown without
// taking Fail, which is still there for the rewarded request after it. The row names become test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformAds,
    ::testing::Values(
        AdCase{"unscripted_rewards", {}, {rewarded, rewarded}, {Reward, Reward}},
        AdCase{"script_in_order_then_reward",
               {Cancel, Unavailable},
               {rewarded, rewarded, rewarded},
               {Cancel, Unavailable, Reward}},
        AdCase{"interstitials_leave_the_script", {Fail}, {interstitial, rewarded}, {Shown, Fail}}),
    [](const auto& p) { return p.param.name; });

// The second request is made while the first outcome is being delivered. It has to wait for
// another frame, so `ended` goes from 1 to 2 over two frames and does not reach 2 in the first.
TEST(PlatformAdsLater, AnAdRequestedWhileAnOutcomeIsDeliveredEndsAFrameLater) {
    TestEngine t;
    int ended = 0;
    t.engine.ads().request(AdFormat::Rewarded, [&](AdOutcome) {
        ++ended;
        t.engine.ads().request(AdFormat::Rewarded, [&](AdOutcome) { ++ended; });
    });
    t.frames(1);
    EXPECT_EQ(ended, 1);
    t.frames(1);
    EXPECT_EQ(ended, 2);
}

// Here the request is made by a button's listener while a frame is running. That same frame must
// not end the ad: after one frame there is one tap and no outcome, after two there is one outcome.
TEST(PlatformAdsLater, AnAdAskedForByATapEndsInTheNextFrame) {
    TestEngine t;
    Object& ui = t.scene().CreateObject("UI");
    ui.AddComponent<RectTransform>();
    ui.AddComponent<Canvas>();
    Object& play = t.scene().CreateObject("Play", &ui);
    play.AddComponent<RectTransform>();
    play.AddComponent<Image>();
    int taps = 0, ended = 0;
    play.AddComponent<Button>()->add_listener([&] {
        ++taps;
        t.engine.ads().request(AdFormat::Rewarded, [&](AdOutcome) { ++ended; });
    });
    const Vec2 middle = {960, 540};
    // Down and Up are both queued before the frame, so a single frame sees the whole tap.
    t.engine.input().add_pointer_event({PointerEvent::Phase::Down, middle, 0});
    t.engine.input().add_pointer_event({PointerEvent::Phase::Up, middle, 0});
    t.frames(1);
    // Stops the test if the tap missed the button, since `ended` being 0 would then prove nothing.
    ASSERT_EQ(taps, 1);
    EXPECT_EQ(ended, 0);
    t.frames(1);
    EXPECT_EQ(ended, 1);
}

// The match is exact, so a capital letter is enough for a refusal. "shown" is refused too,
// although interstitials end that way.
TEST(PlatformAdsNames, OnlyTheFourScriptableOutcomesAreAccepted) {
    EXPECT_EQ(scripted_outcome("reward"), AdOutcome::Reward);
    EXPECT_EQ(scripted_outcome("unavailable"), AdOutcome::Unavailable);
    EXPECT_EQ(scripted_outcome("shown"), std::nullopt);
    EXPECT_EQ(scripted_outcome("Reward"), std::nullopt);
}

TEST(PlatformNativeHost, CallsAreTracedAndReachTheirHandler) {
    TestEngine t;
    std::vector<std::string> got;
    t.engine.native().handle("ShareApp", [&](const std::vector<std::string>& args) {
        // Copied, because `args` is only a reference lent to the handler for the call.
        got = args;
        return std::string("shared");
    });
    EXPECT_EQ(t.engine.native().call("ShareApp", {"text", "title", "/tmp/s.png"}), "shared");
    EXPECT_EQ(got, (std::vector<std::string>{"text", "title", "/tmp/s.png"}));
    EXPECT_EQ(t.engine.native().call("QuitGame"), "") << "no handler: nothing happens";
    const auto traced = t.engine.trace().of_kind("native");
    // Both calls are counted: the one without a handler is traced as well.
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0]["call"], "ShareApp");
    EXPECT_EQ(traced[0]["args"], nlohmann::json({"text", "title", "/tmp/s.png"}));
    // A call without arguments is traced with an empty array, not with null or a missing entry.
    EXPECT_EQ(traced[1]["args"], nlohmann::json::array());
}

// The address holds characters that a URL parser or a shell would treat specially; the traced text
// must equal the input character for character.
TEST(PlatformBrowser, AnAddressIsTracedAsItIs) {
    TestEngine t;
    t.engine.open_url("https://example.org/?a=1&b=$(x)");
    const auto traced = t.engine.trace().of_kind("url");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["address"], "https://example.org/?a=1&b=$(x)");
}

/// An engine with its store in a fresh folder.
struct PlatformStore : ::testing::Test {
    // Each call builds a new engine over the same folder and secret file, so a second engine in
    // one test finds what the first one left there.
    std::unique_ptr<Engine> engine() {
        EngineOptions o = test_options(test_data_root());
        o.data_dir = dir.path();
        o.secret_file = dir / "secret.key";
        return std::make_unique<Engine>(o, std::make_unique<HeadlessBackend>(ScreenSize{}));
    }
    // Lives as long as the fixture, which gtest builds anew for each test: engines within a test
    // share the folder, separate tests do not.
    test_support::TempDir dir{"scrapheart-store"};
};

// The inner block destroys the first engine before the second one opens the same files. One `Save`
// on the plain store comes after both entries are set, and both must be readable afterwards.
TEST_F(PlatformStore, SavedEntriesPlainAndSecureSurviveTheEngine) {
    {
        auto e = engine();
        e->prefs().SetInt("coins", 7);
        e->secure_prefs().SetString("gems", "5");
        EXPECT_TRUE(e->prefs().Save());
    }
    auto e = engine();
    EXPECT_EQ(e->prefs().GetInt("coins"), 7);
    EXPECT_EQ(e->secure_prefs().GetString("gems"), "5");
    EXPECT_FALSE(e->prefs().HasKey("gems")) << "secure keys are hidden";
    EXPECT_TRUE(fs::exists(dir / "secret.key"));
}

TEST_F(PlatformStore, AnUnusableStoreIsMovedAsideAndReportedInTheTrace) {
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    // It has to be there before the engine is built, which is when the store is opened.
    std::ofstream(dir / PrefStore::kFileName) << "these are not the saves you are looking for";
    auto e = engine();
    bool reported = false;
    for (const auto& event : e->trace().of_kind("log"))
        reported = reported ||
                   event["text"].get<std::string>().find("could not be used") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_EQ(e->prefs().report().outcome, PrefStoreOpen::kReplacedBroken);
    // The broken file is kept under another name, and the report says where.
    EXPECT_TRUE(fs::exists(e->prefs().report().moved_aside_to));
}

// `Save` returns false here, yet the values set before it stay readable from both stores for as
// long as the engine lives.
TEST(PlatformStoreInMemory, WithoutADataFolderOrSecretFileBothStoresStillWork) {
    TestEngine t;
    t.engine.prefs().SetInt("coins", 1);
    t.engine.secure_prefs().SetInt("gems", 2);
    EXPECT_FALSE(t.engine.prefs().Save()) << "nothing lasts past this run";
    EXPECT_EQ(t.engine.prefs().GetInt("coins"), 1);
    EXPECT_FALSE(t.engine.secure_prefs().locked()) << "a secret for this run";
    EXPECT_EQ(t.engine.secure_prefs().GetInt("gems"), 2);
}

}  // namespace
}  // namespace eng::test
