// Reflection: values converted both ways, and refusals that name what was wrong.
#include <gtest/gtest.h>

#include "engine/reflect/describe.hpp"
#include "support/probe.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// A resolver for an empty world: every object path fails, and the picture "test/red" is the only
// asset that exists. This lets the tables check both an accepted and a refused picture name
// without loading anything.
struct NoObjects final : Resolver {
    Object* find_object(std::string_view) const override { return nullptr; }
    bool has_asset(std::string_view kind, std::string_view name) const override {
        return kind == "picture" && name == "test/red";
    }
};

// `read_back` differs from `value` where the conversion fills in or normalises something.
struct FieldCase {
    const char* field;
    json value;
    json read_back;
};

class FieldRoundTrip : public ::testing::TestWithParam<FieldCase> {};

// Writes through the field's type description and reads back through it, the way data from outside
// reaches a component, without naming the member in C++.
TEST_P(FieldRoundTrip, AssignsAndReadsBack) {
    Probe p;
    const FieldDesc* f = Probe::static_type().find_field(GetParam().field);
    ASSERT_NE(f, nullptr);
    Component* c = &p;
    from_json(*f->type, f->address(c), GetParam().value, NoObjects{});
    EXPECT_EQ(to_json(*f->type, f->address(c)), GetParam().read_back);
}

// Some rows change on the way: two numbers for `offset` gain a third of 0, three for `tint` gain
// an alpha of 1, `mood` 0 reads back by its name "Calm", and a row without `weight` gets 0.0. For
// `big`, 9007199254740992 is 2^53 and reads back as a number, while one more, which a double
// cannot hold, goes in and comes back as text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldRoundTrip,
    ::testing::Values(FieldCase{"flag", true, true}, FieldCase{"flag", 1, true},
                      FieldCase{"count", -7, -7}, FieldCase{"count", 3.0, 3},
                      FieldCase{"big", 2147483648LL, 2147483648LL},
                      FieldCase{"big", "9007199254740993", "9007199254740993"},
                      FieldCase{"big", 9007199254740992LL, 9007199254740992LL},
                      FieldCase{"ratio", 0.5, 0.5}, FieldCase{"label", "中文 ok", "中文 ok"},
                      FieldCase{"offset", json::array({1, 2}), json::array({1, 2, 0})},
                      FieldCase{"tint", json::array({1, 0, 0}), json::array({1, 0, 0, 1})},
                      FieldCase{"mood", "Angry", "Angry"}, FieldCase{"mood", 0, "Calm"},
                      FieldCase{"picture", "test/red", "test/red"},
                      FieldCase{"rows", json::parse(R"([{"num":2}])"),
                                json::parse(R"([{"num":2,"weight":0.0}])")},
                      FieldCase{"levels", json::array({1, 2, 3}), json::array({1, 2, 3})},
                      FieldCase{"target", nullptr, nullptr}));

// `message_part` only has to occur somewhere in the error's text, so the rest of the wording may
// change freely.
struct RefusalCase {
    const char* field;
    json value;
    const char* message_part;
};

class FieldRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FieldRefusal, ThrowsNamingTheProblemAndKeepsTheValue) {
    Probe p;
    // Set beforehand so that a conversion that wrote something before it threw would show up in
    // the checks at the end.
    p.count = 5;
    p.label = "kept";
    const FieldDesc* f = Probe::static_type().find_field(GetParam().field);
    Component* c = &p;
    try {
        from_json(*f->type, f->address(c), GetParam().value, NoObjects{});
        // Reached only if nothing was thrown. It also leaves the function, so the checks below run
        // only after a refusal.
        FAIL() << "accepted " << GetParam().value;
    } catch (const ValueError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message_part), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(p.count, 5);
    EXPECT_EQ(p.label, "kept");
}

// Text is refused for `count` even when it spells a number, while `big` does take digits as text
// and refuses only "12x". 4294967296 is 2^32, too large for 32 bits. The `rows` case shows that an
// unknown key is an error and is not skipped.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldRefusal,
    ::testing::Values(RefusalCase{"count", "3", "expected int"},
                      RefusalCase{"count", 2.5, "whole number"},
                      RefusalCase{"count", 4294967296LL, "out of range"},
                      RefusalCase{"big", "12x", "digits"}, RefusalCase{"label", 3, "got a number"},
                      RefusalCase{"mood", "Sleepy", "unknown value"},
                      RefusalCase{"picture", "no/such", "no picture named"},
                      RefusalCase{"levels", json::array({1, 2}), "expected 3 elements"},
                      RefusalCase{"rows", json::parse(R"([{"nope":1}])"), "no field \"nope\""},
                      RefusalCase{"target", "/missing", "no object at"}));

// Arguments come as one JSON array and are converted one by one: [2, 3] gives 5. Too few arguments
// and one of the wrong kind are both reported as `ValueError`.
TEST(Operations, ConvertArgumentsAndReturnResults) {
    Probe p;
    const OpDesc* add = Probe::static_type().find_op("add");
    ASSERT_NE(add, nullptr);
    Component* c = &p;
    EXPECT_EQ(add->invoke(c, json::array({2, 3}), NoObjects{}), 5);
    EXPECT_THROW(add->invoke(c, json::array({2}), NoObjects{}), ValueError);
    EXPECT_THROW(add->invoke(c, json::array({2, "x"}), NoObjects{}), ValueError);
    Probe::static_type().find_op("set_label")->invoke(c, json::array({"hi"}), NoObjects{});
    EXPECT_EQ(p.label, "hi");
}

// The name leads to a description that can also build the component; the cast checks that the
// object created is really a `Probe` and not just some component.
TEST(Registry, FindsDescribedComponentsByName) {
    const TypeDesc* t = TypeRegistry::instance().find("Probe");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->is_a(Component::static_type()));
    EXPECT_NE(dynamic_cast<Probe*>(t->create().get()), nullptr);
}

}  // namespace
}  // namespace eng::test
