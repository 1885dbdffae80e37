// Looking a component up by type: the first one that is of the type, derived types included,
// whatever was asked of the object before and however its components came.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "support/probe.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

Component* add(Object& o, char kind) {
    switch (kind) {
        case 'i':
            return o.AddComponent<Image>();
        case 't':
            return o.AddComponent<Text>();
        case 's':
            return o.AddComponent<SpriteRenderer>();
        case 'b':
            return o.AddComponent<Button>();
        default:
            return o.AddComponent<Probe>();
    }
}

struct Lookup {
    const char* name;
    std::function<Component*(const Object&)> find;
};
const Lookup lookups[] = {
    {"Component", [](const Object& o) { return o.GetComponent<Component>(); }},
    {"Graphic", [](const Object& o) { return o.GetComponent<Graphic>(); }},
    {"Image", [](const Object& o) { return o.GetComponent<Image>(); }},
    {"Text", [](const Object& o) { return o.GetComponent<Text>(); }},
    {"SpriteRenderer", [](const Object& o) { return o.GetComponent<SpriteRenderer>(); }},
    {"Button", [](const Object& o) { return o.GetComponent<Button>(); }},
    {"Probe", [](const Object& o) { return o.GetComponent<Probe>(); }},
};

/// The index in `kinds` of the first component each lookup should find, -1 for none.
int expected(const std::string& kinds, const std::string& lookup) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        const char k = kinds[i];
        const bool match = lookup == "Component" ||
                           (lookup == "Graphic" && (k == 'i' || k == 't')) ||
                           (lookup == "Image" && k == 'i') || (lookup == "Text" && k == 't') ||
                           (lookup == "SpriteRenderer" && k == 's') ||
                           (lookup == "Button" && k == 'b') || (lookup == "Probe" && k == 'p');
        if (match) return static_cast<int>(i);
    }
    return -1;
}

// Each lookup is asked before and after every component is added, so an answer kept from
// before an addition would show.
TEST(GetComponent, FindsTheFirstOfTheTypeOrOfATypeDerivedFromIt) {
    const char* cases[] = {"", "i", "ti", "it", "bsi", "pbt", "spp", "tbit", "ssb"};
    for (const char* kinds : cases) {
        SCOPED_TRACE(kinds);
        TestEngine t;
        Object& o = t.scene().CreateObject("o");
        std::vector<Component*> added;
        const std::string all = kinds;
        for (size_t n = 0; n <= all.size(); ++n) {
            const std::string so_far = all.substr(0, n);
            for (const Lookup& l : lookups) {
                SCOPED_TRACE(std::string(l.name) + " after \"" + so_far + "\"");
                const int want = expected(so_far, l.name);
                EXPECT_EQ(l.find(o), want < 0 ? nullptr : added[static_cast<size_t>(want)]);
            }
            if (n < all.size()) added.push_back(add(o, all[n]));
        }
    }
}

TEST(GetComponent, ACopyAnswersWithItsOwnComponents) {
    TestEngine t;
    Object& original = t.scene().CreateObject("original");
    original.AddComponent<Probe>();
    original.AddComponent<Image>();
    EXPECT_NE(original.GetComponent<Image>(), nullptr);  // asked before the copy is made
    Object& copy = t.scene().Instantiate(original, nullptr);
    ASSERT_NE(copy.GetComponent<Image>(), nullptr);
    EXPECT_EQ(&copy.GetComponent<Image>()->object(), &copy);
    EXPECT_EQ(copy.GetComponent<Graphic>(), copy.GetComponent<Image>());
    EXPECT_EQ(copy.GetComponent<Text>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Component>(), copy.components().front().get());
}

}  // namespace
}  // namespace eng::test
