// Where screenshots may go: only PNG files inside the screenshot folder, never onto the save
// store's files, and never half written under the final name.

#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_dir.hpp"
#include "engine/backend/headless_backend.hpp"
#include "engine/core/screenshots.hpp"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

/// Writes a few bytes as its "frame", or fails, and remembers where it was asked to write.
class FakeBackend : public Backend {
public:
    // Makes screenshot() report a failure after it has written its file.
    bool fails = false;
    // The paths in the order of the calls; the size tells whether the backend was asked at all.
    std::vector<fs::path> written;

    void poll(Input&) override {}
    void present(const Scene&) override {}
    // Writes the file even when it is to fail, so a failed shot leaves something behind that the
    // caller has to remove.
    bool screenshot(const fs::path& file, std::string& error) override {
        written.push_back(file);
        std::ofstream(file) << "picture";
        if (fails) error = "the renderer failed";
        return !fails;
    }
    ScreenSize screen_size() const override { return {}; }
    AudioOutput& audio() override { return audio_; }

private:
    // Held as a member because audio() hands out a reference to it.
    SilentAudio audio_;
};

TEST(Screenshots, OnlyPngFilesInsideTheFolderThatAreNotStoreFiles) {
    const test_support::TempDir outside("scrapheart-outside");
    const test_support::TempDir data("scrapheart-shots");
    // "link/shot.png" has no ".." and is not absolute, so its text looks harmless. Only following
    // the link shows that it leaves the folder.
    fs::create_symlink(outside.path(), data / "link");
    // Of these three only key.png has a permitted extension, so it is the one that reaches the
    // check against the store's files; the other two are refused for their extension.
    const Screenshots shots(data.path(),
                            {data / "prefs.sqlite", data / "prefs.sqlite-wal", data / "key.png"});
    const struct {
        std::string name;
        // Matched as a part of the message, so a row also fixes which rule answers first:
        // "./deep/../key.png" is refused for its "..", before the store's files come into it.
        std::string error;  // empty: allowed
    } cases[] = {
        {"shot.png", ""},
        {"deep/er/shot.PNG", ""},
        {"deep/../shot.png", "must stay inside the screenshot folder"},
        {"../shot.png", "must stay inside the screenshot folder"},
        {(outside / "shot.png").string(), "must be a file name inside the screenshot folder"},
        {"", "must be a file name inside the screenshot folder"},
        {"prefs.sqlite", "must be a .png file"},
        {"prefs.sqlite-wal", "must be a .png file"},
        {"shot.png.txt", "must be a .png file"},
        {"key.png", "is a file of the save store"},
        {"./deep/../key.png", "must stay inside the screenshot folder"},
        {"link/shot.png", "leads out of the screenshot folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto file = shots.target(c.name, error);
        if (c.error.empty()) {
            ASSERT_TRUE(file) << error;
            EXPECT_EQ(*file, data / c.name);
            // An accepted name also has its folders made: "deep/er" did not exist before the call.
            EXPECT_TRUE(fs::is_directory(file->parent_path()));
        } else {
            EXPECT_FALSE(file);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    EXPECT_TRUE(fs::is_empty(outside.path())) << "nothing was made outside";
}

TEST(Screenshots, ADrawnFrameIsRenamedIntoPlaceAndAFailedOneLeavesNothing) {
    const test_support::TempDir data("scrapheart-shots");
    const Screenshots shots(data.path(), {});
    FakeBackend backend;
    std::string error;
    ASSERT_TRUE(shots.write(backend, "a/shot.png", error)) << error;
    ASSERT_EQ(backend.written.size(), 1u);
    // The backend draws under a temporary name in the same folder as the final one, so putting the
    // picture in place is a rename within one folder, and nobody finds a half-written file under
    // the final name.
    EXPECT_NE(backend.written[0], data / "a/shot.png") << "drawn under another name first";
    EXPECT_EQ(backend.written[0].parent_path(), data / "a");
    EXPECT_FALSE(fs::exists(backend.written[0]));
    EXPECT_TRUE(fs::exists(data / "a/shot.png"));

    backend.fails = true;
    EXPECT_FALSE(shots.write(backend, "a/other.png", error));
    EXPECT_EQ(error, "the renderer failed");
    EXPECT_FALSE(fs::exists(data / "a/other.png"));
    // The fake did create this file before it failed, so its absence shows that write() cleaned
    // up.
    EXPECT_FALSE(fs::exists(backend.written[1]));

    backend.fails = false;
    EXPECT_FALSE(shots.write(backend, "../shot.png", error)) << "refused before drawing";
    // Still the two earlier calls: the name is checked before the backend is asked to draw.
    EXPECT_EQ(backend.written.size(), 2u);
}

TEST(Screenshots, AFreshNameIsNotTakenYet) {
    const test_support::TempDir data("scrapheart-shots");
    const Screenshots shots(data.path(), {});
    const std::string first = shots.fresh_name();
    // Takes the first name by putting a file there, so the second call has to find another one.
    std::ofstream(data / first) << "taken";
    const std::string second = shots.fresh_name();
    EXPECT_NE(first, second);
    // rfind limited to position 0 tests for a prefix without searching the rest of the name.
    EXPECT_EQ(second.rfind("scrapheart-", 0), 0u);
    EXPECT_EQ(fs::path(second).extension(), ".png");
}

}  // namespace
}  // namespace eng::test
