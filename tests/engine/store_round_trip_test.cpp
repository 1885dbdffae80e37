// Every kind of entry, in the plain store and through SecurePrefs, before and after a reopen.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "../store/store_test_support.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"

namespace {

using Value = std::variant<std::int32_t, std::string>;

enum class Layer { kPlain, kSecure };

// One API over both layers, opened on the same files each time.
class Prefs {
public:
    // The plain layer leaves secure_ empty, and the setters and getters below pick their layer by
    // testing it.
    Prefs(const std::filesystem::path& dir, Layer layer) : store_(dir / "prefs.sqlite") {
        if (layer == Layer::kSecure) secure_.emplace(store_, dir / "prefs.key");
    }

    // The held alternative picks the kind, then secure_ picks the layer. Text such as "42"
    // therefore goes to SetString and is not turned into a number.
    void set(const std::string& key, const Value& value) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            secure_ ? secure_->SetInt(key, *number) : store_.SetInt(key, *number);
        } else {
            const auto& text = std::get<std::string>(value);
            secure_ ? secure_->SetString(key, text) : store_.SetString(key, text);
        }
    }
    std::int32_t get_int(const std::string& key, std::int32_t fallback) const {
        return secure_ ? secure_->GetInt(key, fallback) : store_.GetInt(key, fallback);
    }
    std::string get_string(const std::string& key, const std::string& fallback) const {
        return secure_ ? secure_->GetString(key, fallback) : store_.GetString(key, fallback);
    }
    bool has(const std::string& key) const {
        return secure_ ? secure_->HasKey(key) : store_.HasKey(key);
    }
    void erase(const std::string& key) {
        secure_ ? secure_->DeleteKey(key) : store_.DeleteKey(key);
    }
    bool save() { return store_.Save(); }

private:
    // Must stay declared before secure_, which is built on it: members are destroyed in reverse
    // order, so the store outlives its user.
    eng::PrefStore store_;
    std::optional<eng::SecurePrefs> secure_;
};

// No entry in these tests holds either default, so getting one back proves that the read fell
// back.
constexpr std::int32_t kIntDefault = 987654321;
const std::string kTextDefault = "<default>";

// The entry reads back as `value`, and as absent when read as the other kind.
void expect_holds(const Prefs& prefs, const std::string& key, const Value& value) {
    EXPECT_TRUE(prefs.has(key));
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        EXPECT_EQ(prefs.get_int(key, kIntDefault), *number);
        EXPECT_EQ(prefs.get_string(key, kTextDefault), kTextDefault);
    } else {
        EXPECT_EQ(prefs.get_string(key, kTextDefault), std::get<std::string>(value));
        EXPECT_EQ(prefs.get_int(key, kIntDefault), kIntDefault);
    }
}

void expect_absent(const Prefs& prefs, const std::string& key) {
    EXPECT_FALSE(prefs.has(key));
    EXPECT_EQ(prefs.get_int(key, kIntDefault), kIntDefault);
    EXPECT_EQ(prefs.get_string(key, kTextDefault), kTextDefault);
}

struct Entry {
    const char* name;
    std::string key;
    Value value;
};

// Each piece carries the length so far, so the text is not one repeated block. The pieces end at
// 14, 29 and so on; for a size of 20 the loop stops at 29 and resize() cuts the text to exactly
// 20.
std::string long_text(std::size_t size) {
    std::string text;
    while (text.size() < size) text += "scrap metal " + std::to_string(text.size()) + ";";
    text.resize(size);
    return text;
}

// Each test has its own folder, so the empty key can appear twice. The text with a NUL gives its
// length, 3, because a string built from the literal alone would end after "a".
const Entry kEntries[] = {
    {"IntZero", "coins", 0},
    {"IntNegative", "debt", -1},
    {"IntMin", "min", std::numeric_limits<std::int32_t>::min()},
    {"IntMax", "max", std::numeric_limits<std::int32_t>::max()},
    {"Text", "name", std::string("Rusty")},
    {"EmptyText", "blank", std::string()},
    {"TextLookingLikeANumber", "digits", std::string("42")},
    {"TextWithNul", "nul", std::string("a\0b", 3)},
    {"EmptyKeyInt", "", 7},
    {"EmptyKeyText", "", std::string("nameless")},
    {"SpaceKey", " ", 1},
    {"UnicodeKeyAndText", "名字/ключ 🔧", std::string("齿轮 — шестерёнка ✓")},
    {"LongKey", long_text(10'000), std::string("long key")},
    {"LongText", "blob", long_text(1 << 20)},
};

// Runs once per pair of layer and entry: 2 layers times 14 entries make 28 tests.
class RoundTrip : public testing::TestWithParam<std::tuple<Layer, Entry>> {
protected:
    Layer layer() const { return std::get<0>(GetParam()); }
    const Entry& entry() const { return std::get<1>(GetParam()); }
    store_test::TempDir dir_;
};

TEST_P(RoundTrip, ReadsBackBeforeAndAfterReopen) {
    {
        Prefs prefs(dir_.path(), layer());
        expect_absent(prefs, entry().key);
        prefs.set(entry().key, entry().value);
        expect_holds(prefs, entry().key, entry().value);  // pending, not yet saved
        ASSERT_TRUE(prefs.save());
        expect_holds(prefs, entry().key, entry().value);
    }
    // The block above has destroyed the first Prefs, so these values can only come from the files.
    const Prefs reopened(dir_.path(), layer());
    expect_holds(reopened, entry().key, entry().value);
}

std::string layer_name(Layer layer) {
    return layer == Layer::kPlain ? "Plain" : "Secure";
}

INSTANTIATE_TEST_SUITE_P(Entries, RoundTrip,
                         testing::Combine(testing::Values(Layer::kPlain, Layer::kSecure),
                                          testing::ValuesIn(kEntries)),
                         [](const auto& param_info) {
                             // Gives names such as PlainIntZero and SecureIntZero; the layer
                             // prefix keeps the two runs of an entry apart, as gtest needs unique
                             // names.
                             return layer_name(std::get<0>(param_info.param)) +
                                    std::get<1>(param_info.param).name;
                         });

// What a save keeps and what it does not, on both layers.
class SaveRules : public testing::TestWithParam<Layer> {
protected:
    // Returns a temporary straight into the caller's variable, with no copy or move, so the store_
    // that secure_ was built on stays at the same address.
    Prefs open() const { return Prefs(dir_.path(), GetParam()); }
    store_test::TempDir dir_;
};

TEST_P(SaveRules, UnsavedChangesAreGoneAfterReopen) {
    {
        auto prefs = open();
        prefs.set("kept", 1);
        ASSERT_TRUE(prefs.save());
        prefs.set("kept", 2);
        prefs.set("dropped", std::string("never saved"));
        // Erasing hides the key in memory only. The file still has the 1 from the save, and that
        // is what the reopen finds.
        prefs.erase("kept");
        expect_absent(prefs, "kept");
    }
    const auto reopened = open();
    expect_holds(reopened, "kept", 1);
    expect_absent(reopened, "dropped");
}

TEST_P(SaveRules, DeletedKeysStayDeleted) {
    {
        auto prefs = open();
        prefs.set("a", 1);
        prefs.set("b", std::string("two"));
        ASSERT_TRUE(prefs.save());
        prefs.erase("a");
        prefs.erase("never-set");
        expect_absent(prefs, "a");
        ASSERT_TRUE(prefs.save());
    }
    const auto reopened = open();
    expect_absent(reopened, "a");
    expect_absent(reopened, "never-set");
    expect_holds(reopened, "b", std::string("two"));
}

// The slot goes from int to text, back to int, and through a delete to text again. expect_holds
// also reads it as an int, so a leftover 5 or 6 would be noticed.
TEST_P(SaveRules, LastWriteWinsAcrossKinds) {
    {
        auto prefs = open();
        prefs.set("slot", 5);
        prefs.set("slot", std::string("five"));
        ASSERT_TRUE(prefs.save());
        prefs.set("slot", 6);
        ASSERT_TRUE(prefs.save());
        prefs.erase("slot");
        prefs.set("slot", std::string("seven"));
        ASSERT_TRUE(prefs.save());
    }
    expect_holds(open(), "slot", std::string("seven"));
}

TEST_P(SaveRules, ManySavesKeepEveryKey) {
    {
        auto prefs = open();
        for (int round = 0; round < 50; ++round) {
            // Round r writes r into k0 to kr, so round 0 saves one key and round 49 rewrites all
            // fifty. Every key must therefore end at 49, though k49 was written once and k0 fifty
            // times.
            for (int i = 0; i <= round; ++i) prefs.set("k" + std::to_string(i), round);
            ASSERT_TRUE(prefs.save());
        }
    }
    const auto reopened = open();
    for (int i = 0; i < 50; ++i) expect_holds(reopened, "k" + std::to_string(i), 49);
}

INSTANTIATE_TEST_SUITE_P(Layers, SaveRules, testing::Values(Layer::kPlain, Layer::kSecure),
                         [](const auto& param_info) { return layer_name(param_info.param); });

TEST(PrefStoreVolatile, SavesStillReachTheFile) {
    store_test::TempDir dir;
    {
        eng::PrefStore store(dir / "prefs.sqlite", {.volatile_saves = true});
        store.SetInt("ticks", 12);
        ASSERT_TRUE(store.Save());
    }
    // Reads with default options, so what was saved with volatile_saves must not need that option
    // to be found.
    EXPECT_EQ(eng::PrefStore(dir / "prefs.sqlite").GetInt("ticks", 0), 12);
}

}  // namespace
