// The components that adapt a scene to the language, each on a small scene of its own:
// pictures that follow the language, the English text size, the mirrored text, the
// Traditional Chinese picture set and the switch between the two Chinese languages.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/diary_icon_new_localization.hpp"
#include "game/ui/english_font_size_add.hpp"
#include "game/ui/image_lacation.hpp"
#include "game/ui/lacation_test.hpp"
#include "game/ui/sprite_localize.hpp"
#include "game/ui/text_bind.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Builds small scenes by hand, changes the language and reads what the components did to pictures,
// font sizes and texts. The usual path is to create objects, fill a component's fields, wake it
// through add(), switch the language with apply() and read the result, with run.frames(1) where a
// component acts on its start or on each frame. These names are the ones SetCurrentLanguage
// accepts, and the expected values are keyed by them. The format table needs no scene and calls
// text_bind::bound directly.
constexpr const char* english = "English";
constexpr const char* simplified = "Chinese (Simplified)";
constexpr const char* traditional = "Chinese (Traditional)";

// The run is only constructed, with no game started, so a test deals with the objects it creates
// itself. Each test gets its own run, so neither a language nor an object carries over to the
// next.
class LocalizationComponents : public ::testing::Test {
protected:
    eng::Scene& scene() { return *run.engine().scene(); }
    eng::Localization& localization() { return run.engine().localization(); }
    // A failed assertion in a helper returns from the helper only: the test carries on in the old
    // language, and its later checks fail too.
    void apply(const char* language) { ASSERT_TRUE(localization().SetCurrentLanguage(language)); }
    /// Adds `component` to `object` and wakes it, so its fields are set before its Awake.
    template <class T>
    T* add(eng::Object& object, std::unique_ptr<T> component) {
        // Passing false puts off the waking, which the awaken call then does for the object.
        // Components added earlier with false can so be woken together by one final add(). The
        // object takes ownership, and the pointer returned is only for looking at the component.
        T* added = static_cast<T*>(object.AddComponent(std::move(component), false));
        scene().awaken(object);
        return added;
    }
    test::GameRun run;
};

struct PictureCase {
    const char* language;
    const char* sprite_localize;  ///< what a SpriteLocalize shows
    const char* diary_badge;      ///< what the diary's badges show
};

// The diary's badges take the Chinese pictures crosswise.
const PictureCase picture_cases[] = {
    {english, "en", "en"},
    {simplified, "zh_ch", "zh_tw"},
    {traditional, "zh_tw", "zh_ch"},
};

// Two components listen to the same changes with the same three picture names, so a mix-up between
// the straight and the crosswise order shows up in a single pass.
TEST_F(LocalizationComponents, PicturesFollowEveryChangeOfLanguage) {
    eng::Object& sign = scene().CreateObject("sign");
    sign.AddComponent<eng::SpriteRenderer>();
    sign.localScale = {0.5f, 0.5f, 1};
    auto sprite = std::make_unique<SpriteLocalize>();
    sprite->zh_ch = {"zh_ch"};
    sprite->zh_tw = {"zh_tw"};
    sprite->en = {"en"};
    SpriteLocalize* localize = add(sign, std::move(sprite));

    eng::Object& diary = scene().CreateObject("diary");
    // Each entry gets a child called icon_new, the name under which the badges are looked up.
    for (const char* entry : {"form_0", "form_1"})
        scene()
            .CreateObject("icon_new", &scene().CreateObject(entry, &diary))
            .AddComponent<eng::Image>();
    // This entry has a picture too, but under another name. It must still be empty after each
    // change of language.
    eng::Object& plain = scene().CreateObject("form_2", &diary);  // no badge
    scene().CreateObject("other", &plain).AddComponent<eng::Image>();
    auto badges = std::make_unique<Diary_icon_new_localization>();
    badges->zh_ch = {"zh_ch"};
    badges->zh_tw = {"zh_tw"};
    badges->en = {"en"};
    add(diary, std::move(badges));
    run.frames(1);  // the badges start

    // One pass through the table leaves a different language behind each time, so every row after
    // the first is a real change.
    for (const PictureCase& c : picture_cases) {
        apply(c.language);
        EXPECT_EQ(localize->spriteRenderer->sprite.name, c.sprite_localize) << c.language;
        for (const char* entry : {"form_0/icon_new", "form_1/icon_new"})
            EXPECT_EQ(diary.Find(entry)->GetComponent<eng::Image>()->sprite.name, c.diary_badge)
                << c.language;
        EXPECT_TRUE(diary.Find("form_2/other")->GetComponent<eng::Image>()->sprite.empty());
    }
    EXPECT_EQ(sign.localScale, (eng::Vec3{0.5f, 0.5f, 1}));  // englishRevertScale is off
}

TEST_F(LocalizationComponents, EnglishCanBringThePictureBackToItsOwnScale) {
    // The sign is woken outside English, so its scale is still 0.5 when the changes begin. Going
    // to Traditional must leave it there, and only English brings it to 1.
    apply(simplified);
    eng::Object& sign = scene().CreateObject("sign");
    sign.AddComponent<eng::SpriteRenderer>();
    sign.localScale = {0.5f, 0.5f, 1};
    auto sprite = std::make_unique<SpriteLocalize>();
    sprite->en = {"en"};
    // The flag is set before add() wakes the component. The previous test leaves it off and
    // expects the scale of 0.5 to survive English.
    sprite->englishRevertScale = true;
    add(sign, std::move(sprite));
    apply(traditional);
    EXPECT_EQ(sign.localScale, (eng::Vec3{0.5f, 0.5f, 1}));
    apply(english);
    EXPECT_EQ(sign.localScale, (eng::Vec3{1, 1, 1}));
}

struct FontSizeCase {
    const char* language;
    int32_t size;
};

// The base already derives from ::testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class EnglishFontSize : public LocalizationComponents,
                        public ::testing::WithParamInterface<FontSizeCase> {};

// A text of size 12: 9 in English, 12 otherwise, whether it starts in the language or
// the language changes while it is shown.
TEST_P(EnglishFontSize, ShrinksOnlyInEnglish) {
    const FontSizeCase& c = GetParam();
    // Text and Localize are added unwoken, and add() wakes them together with the size component.
    // The size of 12 is therefore in place before any of them runs.
    const auto make = [&](const char* name) {
        eng::Object& o = scene().CreateObject(name);
        o.AddComponent(std::make_unique<eng::Text>(), false);
        o.GetComponent<eng::Text>()->fontSize = 12;
        auto localize = std::make_unique<eng::Localize>();
        localize->term = "main_setting_title";
        o.AddComponent(std::move(localize), false);
        return add(o, std::make_unique<EnglishFontSizeAdd>());
    };
    apply(c.language);
    EnglishFontSizeAdd* started_in = make("started_in");
    // For English the other language is Simplified, and for both Chinese ones it is English, so
    // going there and back always crosses the line between 12 and 9. Building a std::string makes
    // this a comparison of characters, not of pointers.
    const char* other = c.language == std::string(english) ? simplified : english;
    apply(other);
    // This text is made in the other language and reaches the tested one only by the change below,
    // while started_in was made in the tested one.
    EnglishFontSizeAdd* changed_to = make("changed_to");
    apply(c.language);
    run.frames(1);  // both start
    for (EnglishFontSizeAdd* text : {started_in, changed_to}) {
        // The backup must still be the original 12 even after English was applied, since the shown
        // size is derived from it and not from an already reduced 9.
        EXPECT_EQ(text->fontSizeBackup, 12);
        EXPECT_EQ(text->GetComponent<eng::Text>()->fontSize, c.size) << text->object().name();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EnglishFontSize,
                         ::testing::Values(FontSizeCase{english, 9}, FontSizeCase{simplified, 12},
                                           FontSizeCase{traditional, 12}),
                         [](const auto& p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "Chinese (Simplified)" becomes "ChineseSimplified".
                             std::string name = p.param.language;
                             std::erase_if(name, [](char ch) { return !std::isalpha(ch); });
                             return name;
                         });

// One row: the text of the other component, the format it goes through and the text that must come
// out.
struct BindCase {
    const char* source;
    const char* format;
    const char* shown;
};

// Numbers are shown as numbers, so numeric formats apply to them; other texts as written.
TEST(TextBind, ShowsTheOtherTextThroughItsFormat) {
    // "007" counts as the number 7 and loses its zeros, while D3 pads 5 to "005". The trailing
    // space in "7 " makes it plain text, so the space stays. A numeric format on plain text fails
    // and shows the format itself, as "abc" through {0:D3} does.
    const BindCase cases[] = {
        {"007", "{0}", "7"},
        {"-12", "x{0}", "x-12"},
        {"5", "{0:D3}", "005"},
        {"abc", "{0}", "abc"},
        {"abc", "{0:D3}", "{0:D3}"},
        {"", "{0}", ""},
        {"3000000000", "{0}", "3000000000"},  // beyond 32 bits: shown as written
        {"7 ", "{0}!", "7 !"},
        {"12", "Lv.{0}", "Lv.12"},
    };
    for (const BindCase& c : cases)
        EXPECT_EQ(text_bind::bound(c.format, c.source), c.shown)
            << c.source << " through " << c.format;
}

TEST_F(LocalizationComponents, ATextBindMirrorsItsSourceEveryFrame) {
    auto* source = scene().CreateObject("source").AddComponent<eng::Text>();
    source->text = "007";
    eng::Object& mirror = scene().CreateObject("mirror");
    mirror.AddComponent<eng::Text>();
    auto bind = std::make_unique<text_bind>();
    // The source is set before add() wakes the component, because the first copy is expected
    // without a frame having run.
    bind->bind_text = source;
    text_bind* added = add(mirror, std::move(bind));
    EXPECT_EQ(added->format, "{0}");
    EXPECT_EQ(mirror.GetComponent<eng::Text>()->text, "7");  // at once when enabled
    // Changing the source does not push anything to the mirror; the new text arrives with the next
    // frame.
    source->text = "coins";
    run.frames(1);
    EXPECT_EQ(mirror.GetComponent<eng::Text>()->text, "coins");
}

TEST_F(LocalizationComponents, ThePictureSetChangesOnlyForTraditionalChinese) {
    eng::Object& o = scene().CreateObject("set");
    auto* image = scene().CreateObject("image", &o).AddComponent<eng::Image>();
    auto* renderer = scene().CreateObject("sprite", &o).AddComponent<eng::SpriteRenderer>();
    auto* set = o.AddComponent<ImageLacation>();
    // The two lists hold different names so that the checks can tell which one a picture came
    // from.
    set->fanlist = {{"fan"}};
    set->fanImagelist = {{"fan_image"}};
    set->imageList = {image};
    set->spriteList = {renderer};
    // Both calls must leave both pictures untouched for these languages, so the later changes can
    // come only from Traditional.
    for (const char* language : {english, simplified}) {
        set->InitLanguage(language);
        set->InitMainPlayLanguage(language);
        EXPECT_TRUE(image->sprite.empty() && renderer->sprite.empty()) << language;
    }
    // The order of the two calls matters to the checks. InitLanguage gives the image "fan" and
    // leaves the sprite alone; InitMainPlayLanguage then gives the sprite "fan" and replaces the
    // image's picture with "fan_image".
    set->InitLanguage(traditional);
    EXPECT_EQ(image->sprite.name, "fan");
    EXPECT_TRUE(renderer->sprite.empty());
    set->InitMainPlayLanguage(traditional);
    EXPECT_EQ(renderer->sprite.name, "fan");
    EXPECT_EQ(image->sprite.name, "fan_image");
}

TEST_F(LocalizationComponents, TheChineseSwitchAlternatesFromSimplified) {
    eng::Object& o = scene().CreateObject("switch");
    auto* image = scene().CreateObject("image", &o).AddComponent<eng::Image>();
    auto* set = o.AddComponent<ImageLacation>();
    set->fanlist = {{"fan"}};
    set->imageList = {image};
    auto test_switch = std::make_unique<LacationTest>();
    // The set is handed over before the switch is woken, because the switch presses itself once on
    // its start and needs it from then on.
    test_switch->m_setImage = set;
    LacationTest* added = add(o, std::move(test_switch));
    run.frames(1);  // it starts with one press
    // Each pass checks first and presses afterwards. The press at the start gives Simplified, the
    // first press here Traditional, the second Simplified again, and the last one leaves
    // Traditional behind.
    for (const char* expected : {simplified, traditional, simplified}) {
        EXPECT_EQ(localization().current_language(), expected);
        EXPECT_EQ(added->m_setlanguage, expected);
        added->ClickToChangeLanguage();
    }
    EXPECT_EQ(added->i, 4);
    EXPECT_EQ(image->sprite.name, "fan");  // given to the set once Traditional was applied
}

}  // namespace
}  // namespace game
