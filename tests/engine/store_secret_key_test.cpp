// The per-install secret: how its file is made, reused and refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "../store/store_test_support.hpp"
#include "engine/store/secret_key.hpp"

namespace {

using eng::SecretKey;
using store_test::read_file;

// The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky. If
// stat() fails, the zeroed struct makes the result 0.
mode_t mode_of(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::vector<unsigned char> bytes_of(const SecretKey& key) {
    return {key.bytes().begin(), key.bytes().end()};
}

// The permissions must not depend on the umask the game was started with.
class OpenUmask {
public:
    // umask() returns the old mask, which the destructor puts back. A mask of 0 removes no bits,
    // so a creation mode that is too wide would show.
    OpenUmask() : saved_(::umask(0)) {}
    ~OpenUmask() { ::umask(saved_); }
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

private:
    mode_t saved_;
};

class SecretKeyFile : public testing::Test {
protected:
    store_test::TempDir dir_;
};

TEST_F(SecretKeyFile, FirstUseCreatesAPrivateRandomKey) {
    const OpenUmask umask;
    // Neither folder exists yet, so load_or_create has to make both as well as the file.
    const auto file = dir_ / "a/b/prefs.key";
    const auto result = SecretKey::load_or_create(file);
    ASSERT_TRUE(result.key) << result.error;
    EXPECT_TRUE(result.created);
    EXPECT_EQ(mode_of(file), 0600);
    EXPECT_EQ(mode_of(dir_ / "a"), 0700);
    EXPECT_EQ(mode_of(dir_ / "a/b"), 0700);
    const auto bytes = bytes_of(*result.key);
    EXPECT_EQ(read_file(file), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(std::filesystem::directory_iterator(dir_ / "a/b")->path(), file);  // no leftovers
}

TEST_F(SecretKeyFile, LaterUsesReadTheSameKey) {
    const auto first = SecretKey::load_or_create(dir_ / "prefs.key");
    const auto second = SecretKey::load_or_create(dir_ / "prefs.key");
    ASSERT_TRUE(first.key && second.key);
    EXPECT_FALSE(second.created);
    EXPECT_EQ(bytes_of(*first.key), bytes_of(*second.key));
}

TEST_F(SecretKeyFile, EachInstallGetsItsOwnKey) {
    const auto one = SecretKey::load_or_create(dir_ / "one.key");
    const auto two = SecretKey::load_or_create(dir_ / "two.key");
    ASSERT_TRUE(one.key && two.key);
    EXPECT_NE(bytes_of(*one.key), bytes_of(*two.key));
    EXPECT_NE(bytes_of(*one.key), std::vector<unsigned char>(SecretKey::kSize, 0));
}

TEST_F(SecretKeyFile, SimultaneousFirstUsesAgreeOnOneKey) {
    const auto file = dir_ / "prefs.key";
    // Sized up front, so each thread's reference stays valid and no two threads write to the same
    // element. A failed thread leaves its element empty, which differs from a key; if all fail,
    // the size check at the end catches it.
    std::vector<std::vector<unsigned char>> seen(8);
    std::vector<std::thread> threads;
    for (auto& bytes : seen) {
        threads.emplace_back([&file, &bytes] {
            const auto result = SecretKey::load_or_create(file);
            if (result.key) bytes = bytes_of(*result.key);
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& bytes : seen) EXPECT_EQ(bytes, seen[0]);
    EXPECT_EQ(seen[0].size(), SecretKey::kSize);
}

// SecretKeyFile already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WrongSizedKey : public SecretKeyFile, public testing::WithParamInterface<std::size_t> {};

TEST_P(WrongSizedKey, IsRefusedAndKept) {
    const auto file = dir_ / "prefs.key";
    const std::string content(GetParam(), 'k');
    store_test::write_file(file, content);
    const auto result = SecretKey::load_or_create(file);
    // Size 0 is refused too: an empty file counts as a damaged key and is not filled with a new
    // one.
    EXPECT_FALSE(result.key);
    EXPECT_NE(result.error.find(std::to_string(GetParam()) + " bytes"), std::string::npos)
        << result.error;
    EXPECT_EQ(read_file(file), content);
}

// 31 and 33 sit on either side of 32, the size SecurePrefs accepts in store_secure_test.cpp.
INSTANTIATE_TEST_SUITE_P(Sizes, WrongSizedKey, testing::Values(0, 1, 31, 33, 64, 4096));

TEST_F(SecretKeyFile, FolderInItsPlaceIsRefused) {
    std::filesystem::create_directory(dir_ / "prefs.key");
    const auto result = SecretKey::load_or_create(dir_ / "prefs.key");
    EXPECT_FALSE(result.key);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
