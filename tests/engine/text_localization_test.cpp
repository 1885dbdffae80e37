// The localization service and the Localize component.
#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_dir.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/text.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// "english_only" has no Chinese text, which gives the lookup cases a term that exists but is
// missing in the current language. The two Chinese texts differ in one character, so a mix-up of
// the scripts shows.
const char* const kTerms = R"({"terms": {
    "main_bank_deposit": {"en": "Deposit", "zh-Hans": "存钱", "zh-Hant": "存錢"},
    "english_only": {"en": "Only here"}}})";

struct LocalizationTest : ::testing::Test {
    Localization words;
    void SetUp() override { words.add_terms(nlohmann::json::parse(kTerms), "inline"); }
};

struct LookupCase {
    const char* language;
    const char* term;
    const char* expected;
};

class Lookup : public LocalizationTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Lookup, ShowsTheCurrentLanguagesTextOrTheKey) {
    // Fatal, because after a refused change the lookups below would be checked against the wrong
    // language.
    ASSERT_TRUE(words.SetCurrentLanguage(GetParam().language));
    EXPECT_EQ(words.current_language(), GetParam().language);
    EXPECT_EQ(words.Get(GetParam().term), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    TextTerms, Lookup,
    ::testing::Values(LookupCase{"English", "main_bank_deposit", "Deposit"},
                      LookupCase{"Chinese (Simplified)", "main_bank_deposit", "存钱"},
                      LookupCase{"Chinese (Traditional)", "main_bank_deposit", "存錢"},
                      LookupCase{"English", "no_such_term", "no_such_term"},
                      // No English fallback: a missing text is as visible as a missing term.
                      LookupCase{"Chinese (Simplified)", "english_only", "english_only"}));

TEST_F(LocalizationTest, StartsInEnglishAndRefusesUnknownLanguages) {
    EXPECT_EQ(words.current_language(), "English");
    // Counts callbacks, to show that a refused language leaves the subscribers alone as well as
    // the current language.
    int changes = 0;
    auto subscription = words.subscribe([&] { ++changes; });
    EXPECT_FALSE(words.SetCurrentLanguage("ChineseSimplified"));  // a platform name, not ours
    EXPECT_EQ(words.current_language(), "English");
    EXPECT_EQ(changes, 0);
}

TEST_F(LocalizationTest, CallbacksRunOnEveryChangeWhileSubscribed) {
    std::vector<std::string> seen;
    // Looks the term up inside the callback: the expected "first:存錢" proves that the new language
    // is already in force when callbacks run.
    auto first =
        words.subscribe([&] { seen.push_back("first:" + words.Get("main_bank_deposit")); });
    // Declared before the callback that resets it, which captures it by reference, and filled only
    // afterwards. The expected list has no "second": a subscription ended during a change must not
    // be called later in that same change.
    Localization::Subscription second;
    // A callback may end another subscription in the middle of a change.
    auto ender = words.subscribe([&] { second.reset(); });
    second = words.subscribe([&] { seen.push_back("second"); });

    words.SetCurrentLanguage("Chinese (Traditional)");
    words.SetCurrentLanguage("Chinese (Traditional)");  // no change, no calls
    EXPECT_EQ(seen, std::vector<std::string>{"first:存錢"});
    { auto moved = std::move(first); }  // ends when the last holder goes
    // Both recording subscriptions are over by now and only the ender still listens, so a real
    // change of language adds nothing to the one entry.
    words.SetCurrentLanguage("English");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(LocalizationTest, ASubscriptionMayOutliveTheService) {
    // Lives outside the inner block, so it is still held when its service is destroyed. The handle
    // then tests false, and resetting it must not reach for the service that is gone.
    Localization::Subscription kept;
    {
        Localization shortlived;
        kept = shortlived.subscribe([] {});
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
    kept.reset();
}

/// A data folder with a term file, the language table (no terms) and a broken file.
std::filesystem::path data_folder() {
    // Static, so the folder lasts until the process ends and the returned path stays valid for
    // each engine built on it. Later calls write the same files again. Each stream is a temporary
    // that closes at the end of its statement, so the contents are on disk before an engine reads
    // them.
    static const test_support::TempDir dir("scrapheart-text-data");
    const auto& root = dir.path();
    std::filesystem::create_directories(root / "localization");
    std::ofstream(root / "localization" / "bank.json") << kTerms;
    std::ofstream(root / "localization" / "language.json")
        << R"({"language_1": {"language_name": "English"}})";
    // Lies beside bank.json, so finding the bank's terms also shows that one unreadable file does
    // not stop the others from loading.
    std::ofstream(root / "localization" / "broken.json") << "{ not json";
    return root;
}

TEST(TextEngine, TheEngineLoadsItsLocalizationFolder) {
    TestEngine t(data_folder());
    Localization& words = t.engine.localization();
    EXPECT_TRUE(words.has("main_bank_deposit"));
    // The language table has no "terms" object, and its top-level key must not be taken for a
    // term.
    EXPECT_FALSE(words.has("language_1"));
    EXPECT_EQ(words.Get("main_bank_deposit"), "Deposit");
}

/// Notes the text that is being applied when its Localize tells it.
struct FontFitter : Component, LocalizationListener {
    ENG_COMPONENT(FontFitter)
    std::vector<std::string> applied;
    void OnModifyLocalization() override {
        // The translation can be read here only because the call comes while the text is being
        // applied; the test below finds it empty again afterwards.
        applied.push_back(engine().localization().current_translation());
    }
};
ENG_DESCRIBE(FontFitter, Component) {}

TEST(TextLocalize, SetsItsTextOnEnableAndOnEveryLanguageChange) {
    TestEngine t(data_folder());
    Localization& words = t.engine.localization();
    Object& label = t.scene().CreateObject("label");
    // Hidden before the components are added, so that the term is in place when Localize is first
    // enabled.
    label.SetActive(false);
    auto& text = *label.AddComponent<Text>();
    auto& fitter = *label.AddComponent<FontFitter>();
    auto& localize = *label.AddComponent<Localize>();
    localize.term = "main_bank_deposit";
    EXPECT_EQ(text.text, "");

    label.SetActive(true);
    EXPECT_EQ(text.text, "Deposit");
    words.SetCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(text.text, "存钱");
    // The listener was told twice: once for the enable and once for the language change.
    EXPECT_EQ(fitter.applied, (std::vector<std::string>{"Deposit", "存钱"}));
    EXPECT_EQ(words.current_translation(), "");

    label.SetActive(false);  // while hidden it keeps its text, and catches up when shown
    words.SetCurrentLanguage("Chinese (Traditional)");
    EXPECT_EQ(text.text, "存钱");
    label.SetActive(true);
    EXPECT_EQ(text.text, "存錢");

    // Takes effect at once, without a frame; an unknown term shows its own key.
    localize.SetTerm("no_such_term");
    EXPECT_EQ(text.text, "no_such_term");
}

TEST(TextLocalize, ACopyFollowsTheLanguageOnItsOwn) {
    TestEngine t(data_folder());
    Object& label = t.scene().CreateObject("label");
    label.AddComponent<Text>();
    label.AddComponent<Localize>()->SetTerm("main_bank_deposit");
    // Copied while the original is alive. Once the original has been swept, only the copy's own
    // link to the service can bring it the new text.
    Object& copy = t.scene().Instantiate(label, nullptr);
    t.scene().Destroy(label);
    t.frames(1);  // the original is swept
    t.engine.localization().SetCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(copy.GetComponent<Text>()->text, "存钱");
}

}  // namespace
}  // namespace eng::test
