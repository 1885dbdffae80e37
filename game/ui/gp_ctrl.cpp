/*
 * Applies a fixed table of picture, position and font size changes to objects of the scene when
 * the component starts, then replaces the font below two panels. Each table row names its target
 * by scene path, optionally with a child index, and target_of resolves it. Rows whose target is
 * not found are skipped, so the scene need not contain them all.
 */
#include "game/ui/gp_ctrl.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

ENG_DESCRIBE(GP_Ctrl, eng::Component) {
    t.field("battleImage_01", &GP_Ctrl::battleImage_01);
    t.field("change_font", &GP_Ctrl::change_font);
}

namespace {

/// One panel fix: the object at `path` (or its child `child`) and what changes on it.
struct PanelFix {
    // Only a view, so the text behind it must outlive the table.
    std::string_view path;
    int child = -1;  ///< -1: the object itself
    bool battle_picture = false;
    std::optional<eng::Vec3> position = std::nullopt;
    std::optional<float> x = std::nullopt;
    int32_t font_size = 0;  ///< 0: unchanged
};

constexpr std::string_view diary_panel =
    "Sub_Camera/UI/SubUI/diary/back_black/frame/scroll_base/scroll_base_img/Panel/";
constexpr std::string_view congrats =
    "Sub_Camera/UI/SubUI/diary/back_black/frame/scroll_base/scroll_base_img/frame_final/"
    "Congrats";

// The joined paths are static strings because the rows keep views into them; as locals they would
// be gone after the first call. They are declared before the table, since its initialisation reads
// them.
const std::array<PanelFix, 10>& panel_fixes() {
    static const std::string y07 = std::string(diary_panel) + "frame_y07/name_y07";
    static const std::string y08 = std::string(diary_panel) + "frame_y08/name_y08";
    static const std::string y12 = std::string(diary_panel) + "frame_y12/name_y12";
    static const std::string b00 = std::string(diary_panel) + "frame_b00/name_b00";
    static const std::string r03 = std::string(diary_panel) + "frame_r03/name_r03";
    static const std::array<PanelFix, 10> fixes{{
        {.path = "Sub_Camera/UI/SubUI/battle/back_black/frame/black_frame/punchtiming/"
                 "gage_punch/touchtouch",
         .battle_picture = true},
        {.path = "TextCanvas/Home/HomeTipsText", .position = eng::Vec3{0, -3, 0}},
        {.path = "Sub_Camera/UI/SubUI/machine_vaccine/frame/help_frame/help01/Text",
         .x = -6.0f,
         .font_size = 8},
        {.path = congrats, .child = 0, .position = eng::Vec3{2.5f, -1.5f, 0}, .font_size = 7},
        {.path = congrats, .child = 1, .font_size = 8},
        {.path = y07, .font_size = 9},
        {.path = y08, .font_size = 8},
        {.path = y12, .font_size = 7},
        {.path = b00, .font_size = 9},
        {.path = r03, .font_size = 9},
    }};
    return fixes;
}

constexpr std::array<std::string_view, 2> font_panels{
    "Sub_Camera/UI/SubUI/quest/frame/scroll_panel_quest/panel_base/Panel",
    "Sub_Camera/UI/SubUI/daily_panel"};

// A child index past the last child gives null, the same as a missing path, so the caller has one
// case to skip.
eng::Object* target_of(const eng::Scene& scene, const PanelFix& fix) {
    eng::Object* object = scene.Find(fix.path);
    if (!object || fix.child < 0) return object;
    const auto& children = object->children();
    return static_cast<size_t>(fix.child) < children.size() ? children[fix.child].get() : nullptr;
}

}  // namespace

void GP_Ctrl::Start() {
    // The screen stays awake: the play backend keeps the screen saver off while its window
    // is open, so there is nothing to ask for here.
    if (battleImage_01.empty()) return;
    // Reached only when battleImage_01 is set: without that picture neither the positions nor the
    // fonts are changed.
    for (const PanelFix& fix : panel_fixes()) {
        eng::Object* target = target_of(scene(), fix);
        if (!target) continue;
        if (fix.battle_picture)
            if (auto* image = target->GetComponent<eng::Image>()) image->sprite = battleImage_01;
        // Replaces all three coordinates, while x below changes only its own and keeps y and z, as
        // for the help text moved to x -6.
        if (fix.position) target->localPosition = *fix.position;
        if (fix.x) target->localPosition.x = *fix.x;
        if (fix.font_size != 0)
            if (auto* text = target->GetComponent<eng::Text>()) text->fontSize = fix.font_size;
    }
    for (const std::string_view path : font_panels)
        if (eng::Object* panel = scene().Find(path)) ChangeFont(*panel);
}

// A text with a Localize component keeps its font, but the walk still goes on into its children. A
// null or missing Text likewise does not end the descent.
void GP_Ctrl::ChangeFont(eng::Object& root) {
    if (auto* text = root.GetComponent<eng::Text>(); text && !root.GetComponent<eng::Localize>())
        text->font = change_font;
    for (const auto& child : root.children()) ChangeFont(*child);
}

}  // namespace game
