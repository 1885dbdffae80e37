// The title's web addresses come from data/config/links.json; only https addresses are kept,
// and an address that is not there opens nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "common/temp_dir.hpp"
#include "engine/backend/headless_backend.hpp"
#include "engine/core/engine.hpp"
#include "game/field/title_links.hpp"

namespace game {
namespace {

/// An engine over a data folder that holds only a links file (or none).
class LinksRun {
public:
    // Lays out the temporary data folder first and then creates an engine on it. With `links`
    // empty there is no links.json at all, which is a different case from a file with unusable
    // content. `documents` adds the two policy pages that can stand in for addresses not set.
    explicit LinksRun(const std::optional<std::string>& links, bool documents = false) {
        // Must come before the writes below, since an ofstream creates a file but not its folders.
        std::filesystem::create_directories(root_.path() / "data" / "config");
        if (documents) {
            std::filesystem::create_directories(root_.path() / "data" / "docs");
            for (const char* name : {"privacy_policy.html", "terms_of_use.html"})
                std::ofstream(root_.path() / "data" / "docs" / name) << "<p>words</p>";
        }
        if (links) std::ofstream(root_.path() / "data" / "config" / "links.json") << *links;
        eng::EngineOptions o;
        o.data_root = root_.path() / "data";
        o.assets_root = root_.path() / "assets";
        engine_ =
            std::make_unique<eng::Engine>(o, std::make_unique<eng::HeadlessBackend>(o.screen));
    }
    eng::Engine& engine() { return *engine_; }
    std::string document(const char* name) const {
        return "file://" + (std::filesystem::absolute(root_.path()) / "data" / "docs" / name)
                               .lexically_normal()
                               .string();
    }

private:
    // Declared before engine_ so that it is destroyed after it, and the folder outlasts the engine
    // that reads from it.
    test_support::TempDir root_{"scrapheart-links"};
    std::unique_ptr<eng::Engine> engine_;
};

struct LinksCase {
    const char* name;
    // The whole text of links.json, or nullopt for no file.
    std::optional<std::string> file;
    TitleLinks expected;
};

class TitleLinksFile : public ::testing::TestWithParam<LinksCase> {};

// The data folder has no documents here, so a dropped address shows as an empty string and not as
// a shipped page.
TEST_P(TitleLinksFile, KeepsOnlyTheHttpsAddressesItHolds) {
    LinksRun run(GetParam().file);
    const TitleLinks links = load_title_links(run.engine());
    EXPECT_EQ(links.other_game_store, GetParam().expected.other_game_store);
    EXPECT_EQ(links.privacy_policy, GetParam().expected.privacy_policy);
    EXPECT_EQ(links.terms_of_use, GetParam().expected.terms_of_use);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleLinksFile,
    ::testing::Values(LinksCase{"all_three",
                                R"({"other_game_store": "https://a.example/game",
                      "privacy_policy": "https://a.example/privacy",
                      "terms_of_use": "https://a.example/terms"})",
                                {"https://a.example/game", "https://a.example/privacy",
                                 "https://a.example/terms"}},
                      LinksCase{"plain_http_and_other_schemes_are_dropped",
                                R"({"other_game_store": "http://a.example/game",
                      "privacy_policy": "file:///etc/passwd",
                      "terms_of_use": "https://a.example/terms"})",
                                {"", "", "https://a.example/terms"}},
                      LinksCase{"missing_and_mistyped_entries",
                                R"({"privacy_policy": 42, "terms_of_use": "https://"})",
                                {"", "", ""}},
                      LinksCase{"not_json", "https://a.example/privacy", {"", "", ""}},
                      LinksCase{"no_file", std::nullopt, {"", "", ""}}),
    [](const auto& c) { return std::string(c.param.name); });

// The shipped documents stand in for every policy address the operator has not set (or set
// wrongly); the operator's own https pages win.
TEST(TitleLinks, ThePoliciesOpenTheShippedDocumentsUnlessTheOperatorNamesPages) {
    struct Case {
        const char* file;
        // True where the shipped page is expected, false where the operator's own address is.
        bool privacy_shipped, terms_shipped;
    };
    // The two policies are decided separately: the second case names only the privacy page, so the
    // terms still come from the shipped document. A plain http address and the number 7 both fall
    // back to the shipped page, as does a file that cannot be parsed.
    const Case cases[] = {
        {R"({"other_game_store": "https://a.example/game"})", true, true},
        {R"({"privacy_policy": "https://a.example/privacy"})", false, true},
        {R"({"privacy_policy": "http://a.example/privacy", "terms_of_use": 7})", true, true},
        {R"({"privacy_policy": "https://a.example/privacy",
             "terms_of_use": "https://a.example/terms"})",
         false, false},
        {"not json", true, true},
    };
    for (const Case& c : cases) {
        LinksRun run(std::string(c.file), true);
        const TitleLinks links = load_title_links(run.engine());
        EXPECT_EQ(links.privacy_policy, c.privacy_shipped ? run.document("privacy_policy.html")
                                                          : "https://a.example/privacy")
            << c.file;
        EXPECT_EQ(links.terms_of_use,
                  c.terms_shipped ? run.document("terms_of_use.html") : "https://a.example/terms")
            << c.file;
        // Whichever address won, file or https, must also be accepted for opening.
        EXPECT_TRUE(open_title_link(run.engine(), links.privacy_policy, "the privacy policy"));
    }
}

TEST(TitleLinks, AShippedDocumentRemovedSinceTheStartIsRefused) {
    // An empty object names no pages, so both policies point at the shipped documents.
    LinksRun run(std::string("{}"), true);
    const TitleLinks links = load_title_links(run.engine());
    std::filesystem::remove(links.terms_of_use.substr(std::string_view("file://").size()));
    // Marks the current place in the trace, so that only what the attempt below records is
    // counted.
    const int64_t before = run.engine().trace().next();
    EXPECT_FALSE(open_title_link(run.engine(), links.terms_of_use, "the terms of use"));
    EXPECT_TRUE(run.engine().trace().of_kind("url", before).empty());
}

// Opening is observed through the "url" entries of the engine's trace, so the test needs no
// browser.
TEST(TitleLinks, AnAddressOpensInTheBrowserAndNoneOpensNothing) {
    LinksRun run(std::nullopt);
    eng::Engine& engine = run.engine();
    const int64_t before = engine.trace().next();
    EXPECT_FALSE(open_title_link(engine, "", "the privacy policy"));
    EXPECT_TRUE(engine.trace().of_kind("url", before).empty());
    open_title_link(engine, "https://a.example/privacy", "the privacy policy");
    const auto opened = engine.trace().of_kind("url", before);
    // `before` is still the mark taken ahead of both calls, so a count of one covers them
    // together: the empty address added nothing and the real one was opened once.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["address"], "https://a.example/privacy");
}

}  // namespace
}  // namespace game
