// Saves that cannot write everything: what reaches the file, what stays pending, what is said.
#include <gtest/gtest.h>

#include <string>

#include "../store/store_test_support.hpp"
#include "engine/store/pref_store.hpp"

namespace {

using eng::PrefStore;

constexpr rlim_t kCap = 1 << 20;
const std::string kTooLarge(4 << 20, 'z');

class SaveFault : public testing::Test {
protected:
    std::filesystem::path file() const { return dir_ / "prefs.sqlite"; }
    store_test::TempDir dir_;
};

TEST_F(SaveFault, AnEntryTooLargeForTheDiskHoldsBackNoOther) {
    {
        PrefStore store(file());
        store.SetInt("coins", 1);
        store.SetString("map", kTooLarge);
        store.SetString("name", "Rusty");
        const store_test::FileSizeCap cap(kCap);
        EXPECT_FALSE(store.Save());
        EXPECT_NE(store.save_error().find("map"), std::string::npos) << store.save_error();
        EXPECT_EQ(store.GetString("map"), kTooLarge) << "still pending";

        // Later saves in the same run go through; the large entry is retried alone.
        store.SetInt("coins", 2);
        store.DeleteKey("name");
        EXPECT_FALSE(store.Save());
        store.SetInt("coins", 3);
        EXPECT_FALSE(store.Save());
    }  // quits with the large entry unsaved
    {
        PrefStore store(file());
        EXPECT_EQ(store.GetInt("coins"), 3);
        EXPECT_FALSE(store.HasKey("name"));
        EXPECT_FALSE(store.HasKey("map"));

        store.SetString("map", kTooLarge);
        {
            const store_test::FileSizeCap cap(kCap);
            EXPECT_FALSE(store.Save());
        }
        // Once there is room, the entry that failed is saved too.
        EXPECT_TRUE(store.Save()) << store.save_error();
        EXPECT_TRUE(store.save_error().empty());
    }
    PrefStore reopened(file());
    EXPECT_EQ(reopened.GetInt("coins"), 3);
    EXPECT_EQ(reopened.GetString("map"), kTooLarge);
}

}  // namespace
