// The diary: every form on its group's page, met ones in colour with their names, each met
// form's one-time reward of diamonds, the groups' gauges and share, the perfect frame and
// the way to the final boss.

#include <fmt/format.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/ui/term_format.hpp"
#include "game/zombie/zombie_look.hpp"
#include "game/zombie/zombie_rules.hpp"

namespace game {

namespace {

namespace rules = zombie_rules;

constexpr size_t vaccines_quest = 22;  // counts the vaccines made while it is open
constexpr eng::Vec2 reward_mark_at = {-19, -14};
constexpr float reward_mark_scale = 0.7f;
// The mark's copy is given this name when it is made and is found by it again when the reward is
// taken, so both places must use this one constant.
constexpr const char* reward_mark = "unlock_reward_icon";
constexpr const char* reward_line = "main_diary_free_diamonds";

void set_shown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Any stored text other than the received mark counts as not yet taken.
bool reward_taken(const SaveStore& store, int32_t group, int32_t form) {
    const std::string key = keys::zombie_reward_key(group, form);
    return store.text({key, keys::reward_pending}) == keys::reward_received;
}

/// A met form's page in colour, with its name.
void paint_met(eng::Engine& engine, const game::zombie_stats& form) {
    // White multiplies each layer by one, which lifts the dark look and leaves the layers' own
    // colours.
    if (form.image)
        if (auto* look = form.image->GetComponent<ZombieLook>()) look->set_tint({1, 1, 1, 1});
    // The picture is done first, so a form without a name text still gets its colour.
    if (!form.text_name) return;
    // The term keeps the name in step with the language while the diary is hidden too.
    if (auto* localize = form.text_name->GetComponent<eng::Localize>())
        localize->SetTerm(form.name);
    if (auto* text = form.text_name->GetComponent<eng::Text>())
        text->text = engine.localization().Get(form.name);
}

/// The page that pays the form's reward: its picture's parent.
eng::Object* reward_page(const game::zombie_stats& form) {
    return form.image ? form.image->parent() : nullptr;
}

}  // namespace

// Recounts the met forms, paints them and arms the unpaid rewards, then hands the counts to
// zombie_achieve. It may be run again at any time: the counts restart, and a page that already has
// a button gets no second one.
void world_stats::check_zombie_diary() {
    each_achieve.fill(0);
    const SaveStore store(engine());
    auto& groups = registry().tables->zombie_group_arr;
    for (int32_t g = 0; g < rules::groups; ++g) {
        const auto& forms = groups[static_cast<size_t>(g)].zombie_group_arr;
        for (int32_t f = 0; f < static_cast<int32_t>(forms.size()); ++f) {
            const game::zombie_stats& form = forms[static_cast<size_t>(f)];
            // Open must be exactly 1; a form with another value keeps the look the scene gave it
            // and is not counted.
            if (form.open != 1) continue;
            paint_met(engine(), form);
            eng::Object* page = reward_page(form);
            // The test for an existing button keeps a second run from adding another listener and
            // another mark. A reward taken earlier leaves the page without a button from the
            // start.
            if (page && !reward_taken(store, g, f) && !page->GetComponent<eng::Button>()) {
                auto* button = page->AddComponent<eng::Button>();
                // The mark is optional: without its prefab the page still gets a button that pays.
                if (unlock_reward_icon) {
                    eng::Object& mark = scene().Instantiate(*unlock_reward_icon, page);
                    mark.set_name(reward_mark);
                    if (auto* rect = mark.GetComponent<eng::RectTransform>())
                        rect->anchoredPosition = reward_mark_at;
                    mark.localScale = {reward_mark_scale, reward_mark_scale, 1};
                }
                // The listener keeps the two indices, not the record, and take_form_reward looks
                // the form up and checks it again at the click.
                button->add_listener([this, g, f] { take_form_reward(g, f); });
            }
            // Group 5 is painted and pays like the others but stays out of the counts, which run
            // over groups 0 to 4.
            if (g < rules::counted_groups) each_achieve[static_cast<size_t>(g)] += 1;
        }
    }
    // The portal and the final text hang on form 0 of group 5 alone; an empty group counts as not
    // met.
    const auto& final_forms = groups[rules::final_group].zombie_group_arr;
    const bool final_met = !final_forms.empty() && final_forms[0].open == 1;
    set_shown(finalboss_potal, final_met);
    set_shown(diary_final_text, final_met);
    // This comes last because it reads the counts filled in above.
    zombie_achieve();
}

// Checks the indices, then the form and its stored mark, and only then pays. Indices outside the
// tables, an unmet form or a reward already received end the call with nothing changed.
void world_stats::take_form_reward(int32_t group, int32_t form) {
    if (group < 0 || group >= rules::groups || form < 0) return;
    const auto& forms = registry().tables->zombie_group_arr[static_cast<size_t>(group)];
    if (static_cast<size_t>(form) >= forms.zombie_group_arr.size()) return;
    const game::zombie_stats& record = forms.zombie_group_arr[static_cast<size_t>(form)];
    SaveStore store(engine());
    // Only a met form pays, and only once, whatever calls this.
    if (record.open != 1 || reward_taken(store, group, form)) return;
    const std::string key = keys::zombie_reward_key(group, form);
    // The received mark is stored and saved before the diamonds are added, so a second call stops
    // at the check above.
    store.set_text({key, keys::reward_pending}, keys::reward_received);
    store.save();
    ui_enter_with_sound(screen::diamond_reward);
    if (reward_info_text) reward_info_text->text = engine().localization().Get(reward_line);
    if (reward_amount_text) reward_amount_text->text = fmt::format(" x{}", rules::form_reward);
    dia += rules::form_reward;
    check_moneyData();
    if (eng::Object* page = reward_page(record)) {
        // The button is switched off but stays on the page, so the next check_zombie_diary still
        // finds one there and adds nothing.
        if (auto* button = page->GetComponent<eng::Button>()) button->interactable = false;
        for (const auto& child : page->children())
            if (child->name() == reward_mark) child->SetActive(false);
    }
}

// Turns the counts in each_achieve into gauges, percentage, frame and text. The counts must be
// current, so check_zombie_diary fills them before calling this.
void world_stats::zombie_achieve() {
    int32_t met = 0, forms = 0;
    const auto& groups = registry().tables->zombie_group_arr;
    for (int32_t g = 0; g < rules::counted_groups; ++g) {
        const int32_t in_group = each_achieve[static_cast<size_t>(g)];
        met += in_group;
        // The total follows the tables' sizes, while the gauges divide by the fixed counts in
        // zombie_rules. With groups of 14, 14, 14, 16 and 8 the total is 66, and 33 met forms read
        // 50%.
        forms += static_cast<int32_t>(groups[static_cast<size_t>(g)].zombie_group_arr.size());
        if (eng::Image* gauge = zombie_diary_gage[static_cast<size_t>(g)].get())
            gauge->fillAmount = rules::gauge_fill(g, in_group);
    }
    if (text_diary_achieve)
        text_diary_achieve->text =
            fmt::format("<color=cyan>{}%</color>", rules::percent_text(met, forms));
    // The counts themselves are compared, so the rounding of the percentage has no say in the
    // frame.
    set_shown(perfect_vaccine_frame, met == forms);
    if (text_info_vaccine) {
        const auto& quests = registry().quests->quest_arr;
        // A quest list of 22 entries or fewer has no such quest, and the text then shows 0.
        const int32_t made =
            vaccines_quest < quests.size() ? quests[vaccines_quest].achievement_ing : 0;
        // The group sizes are written into this text by hand; a change to the forms per group has
        // to be made here as well as in zombie_rules.
        text_info_vaccine->text =
            fmt::format("{}\n\n{}/14\n{}/14\n{}/14\n{}/16\n{}/8", made, each_achieve[0],
                        each_achieve[1], each_achieve[2], each_achieve[3], each_achieve[4]);
    }
}

// Shows page a and hides all the others. An index outside the pages returns early, leaving the
// open page as it is and playing no sound.
void world_stats::btn_diary_page(int32_t a) {
    if (a < 0 || static_cast<size_t>(a) >= diary_pages.size()) return;
    for (size_t i = 0; i < diary_pages.size(); ++i) {
        set_shown(diary_pages[i], static_cast<int32_t>(i) == a);
        // There may be fewer tabs than pages; the pages beyond the last tab switch without one.
        if (i < diary_page_tab.size()) set_shown(diary_page_tab[i], static_cast<int32_t>(i) == a);
    }
    sound_play(menu_sound::tap);
}

}  // namespace game
