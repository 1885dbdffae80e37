// The zombie's change: its start from a vaccine, the one-second count-down with its digits,
// the speed-up for diamonds, its end in a new form, death, and her state shown at home.

#include <string>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/tutorial_script.hpp"
#include "game/zombie/zombie_look.hpp"
#include "game/zombie/zombie_rules.hpp"

namespace game {

namespace {

namespace rules = zombie_rules;

// Looked up by full path, so renaming or moving any object along it in the scene stops the price
// from being written.
constexpr const char* price_text = "/Land_buildings/Canvas/ZombieSpeedUp/Text (1)";

void set_shown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The count-down display (the last object of the digit list) and the speed-up button.
void show_countdown(const all_stats& tables, bool shown) {
    // back() needs a list that is not empty; the display shares the list with the digit places and
    // must stay its last entry.
    set_shown(tables.zombie_waiting_time.back(), shown);
}

}  // namespace

void world_stats::describe_zombie(eng::TypeBuilder<world_stats>& t) {
    t.field("_needDia", &world_stats::_needDia);
    t.field("effect_vaccine_gage", &world_stats::effect_vaccine_gage);
    t.field("img_new_zombie", &world_stats::img_new_zombie);
    t.field("text_new_zombie", &world_stats::text_new_zombie);
    t.field("new_zombie_title", &world_stats::new_zombie_title);
    t.field("each_achieve", &world_stats::each_achieve);
    t.field("zombie_diary_gage", &world_stats::zombie_diary_gage);
    t.field("text_diary_achieve", &world_stats::text_diary_achieve);
    t.field("perfect_vaccine_frame", &world_stats::perfect_vaccine_frame);
    t.field("text_info_vaccine", &world_stats::text_info_vaccine);
    t.field("finalboss_potal", &world_stats::finalboss_potal);
    t.field("diary_final_text", &world_stats::diary_final_text);
    t.field("diary_pages", &world_stats::diary_pages);
    t.field("diary_page_tab", &world_stats::diary_page_tab);
    t.field("reward_info_text", &world_stats::reward_info_text);
    t.field("reward_amount_text", &world_stats::reward_amount_text);
    t.op("start_zombie_change", &world_stats::start_zombie_change);
    t.op("check_zombie_time", &world_stats::check_zombie_time);
    t.op("stop_zombie", &world_stats::stop_zombie);
    t.op("UseDiaToStopZombie", &world_stats::UseDiaToStopZombie);
    t.op("offer_speed_up", &world_stats::offer_speed_up);
    t.op("zombie_dead", &world_stats::zombie_dead);
    t.op("stop_zombie_dead", &world_stats::stop_zombie_dead);
    t.op("check_zombie_stats", &world_stats::check_zombie_stats);
    t.op("vaccine_effect_color", &world_stats::vaccine_effect_color);
    t.op("zombie_gamble", &world_stats::zombie_gamble);
    t.op("pop_zombie", &world_stats::pop_zombie);
    t.op("result_new", &world_stats::result_new);
    t.op("new_alarm_clear", &world_stats::new_alarm_clear);
    t.op("check_zombie_diary", &world_stats::check_zombie_diary);
    t.op("zombie_achieve", &world_stats::zombie_achieve);
    t.op("take_form_reward", &world_stats::take_form_reward);
    t.op("btn_diary_page", &world_stats::btn_diary_page);
}

void world_stats::start_zombie_change(int32_t kind) {
    // A kind that has no change of its own leaves the time and the price as they are, and the
    // count-down runs from those values.
    if (const auto change = rules::change_of(kind)) {
        zombie_change_time = change->seconds;
        _needDia = change->diamonds;
    }
    show_countdown(*registry().tables, true);
    // Must follow the lines that set _needDia, since the button's price is written from it.
    offer_speed_up();
    zombie_stats[0] = rules::changing;
    zombie_change_ing = 1;  // before the state is saved, so a change just begun is kept
    check_zombie_stats();
    // An older count-down is ended first; two routines at once would take two seconds off for each
    // one that passes.
    StopCoroutine("zombie");
    StartCoroutine("zombie", zombie());
}

void world_stats::offer_speed_up() {
    set_shown(registry().tables->zombie_speedup_btn, true);
    if (eng::Object* price = scene().Find(price_text))
        if (auto* text = price->GetComponent<eng::Text>()) text->text = std::to_string(_needDia);
}

eng::Routine world_stats::zombie() {
    // The time left shows from the start; each second takes one off, and the step after
    // the last second (or after a speed-up) ends the change.
    check_zombie_time();
    for (;;) {
        // Tested as <= 0 because a speed-up sets the time to 0 during the wait and the subtraction
        // then makes it -1. Without a speed-up, a time of 2 shows 2, 1 and 0 and ends after two
        // waits.
        if (zombie_change_time <= 0) {
            // This stops the coroutine by name while it is still running, so nothing may follow
            // but the return.
            stop_zombie();  // ends this routine too
            co_return;
        }
        co_await eng::wait(1);
        zombie_change_time -= 1;
        check_zombie_time();
        // The time left is saved after each second, the last one included, before the change is
        // ended.
        Save_zombie_changing();
    }
}

void world_stats::check_zombie_time() {
    const auto& places = registry().tables->zombie_waiting_time;
    const auto digits = rules::countdown_digits(zombie_change_time);
    // The places are read by the digits' index with no size test, so the list must hold at least
    // as many entries as countdown_digits returns. An empty place is skipped.
    for (size_t i = 0; i < digits.size(); ++i)
        if (places[i])
            if (auto* image = places[i]->GetComponent<eng::Image>()) {
                // The digit itself is the index into num_image, so its pictures must stand in
                // order from 0.
                image->sprite = num_image[static_cast<size_t>(digits[i])];
                image->color = {1, 1, 1, 1};
            }
}

void world_stats::stop_zombie() {
    // The order matters: the count-down is stopped and zombie_change_ing cleared, then the new
    // form is drawn, and only then does check_zombie_stats show and save the result.
    stop_zombie_dead();  // the count-down ends as it does for her death
    zombie_gamble(zombie_change_group);
    singletone& settings = singletone::Instance();
    if (settings.On_tutorial == tutorial_step::first_change) {
        registry().tutorial->complete_step(tutorial_step::first_change);
        set_shown(tujianGo, true);
        SaveStore store(engine());
        // InitLocksAndTujian looks for this key, so tujianGo is shown again when it next runs.
        store.set(keys::tujian, 1);
        store.save();
    }
    check_zombie_stats();
    Save_zombiedata();
}

void world_stats::UseDiaToStopZombie() {
    // A balance equal to the price is enough: 10 diamonds against a price of 10 leave 0.
    if (dia < _needDia) {
        effect_systemtext(notice::diamond);
        return;
    }
    dia -= _needDia;
    check_moneyData();
    // Only the time is set here; the running routine sees it after its present one-second wait and
    // ends the change through stop_zombie.
    zombie_change_time = 0;
}

void world_stats::zombie_dead() {
    // A change under way is stopped first, or its routine would later call stop_zombie and draw a
    // new form for her after death.
    if (zombie_change_ing == 1) stop_zombie_dead();
    zombie_stats[0] = rules::dead;
    check_zombie_stats();
}

// Shared by the normal end and by death. It leaves zombie_stats and the time left untouched and
// saves nothing; both callers go on to check_zombie_stats, which does the saving.
void world_stats::stop_zombie_dead() {
    const all_stats& tables = *registry().tables;
    show_countdown(tables, false);
    set_shown(tables.zombie_speedup_btn, false);
    StopCoroutine("zombie");
    zombie_change_ing = 0;
}

void world_stats::check_zombie_stats() {
    const all_stats& tables = *registry().tables;
    const int32_t state = zombie_stats[0];
    // At most one object stays on, the one whose index equals the state; a state past the end of
    // the list hides them all.
    for (size_t i = 0; i < tables.zombie_color_basic.size(); ++i)
        set_shown(tables.zombie_color_basic[i], static_cast<int32_t>(i) == state);
    // Only states below rules::groups have forms to show. For others the form objects are left as
    // they were.
    if (state >= 0 && state < rules::groups) {
        const auto& forms = tables.zombie_group_arr[static_cast<size_t>(state)].zombie_group_arr;
        // All forms of the group are hidden before one is shown, so a form number outside the
        // group leaves none visible.
        for (const game::zombie_stats& form : forms) set_shown(form.zombie_object, false);
        const int32_t form = zombie_stats[1];
        if (form >= 0 && static_cast<size_t>(form) < forms.size())
            set_shown(forms[static_cast<size_t>(form)].zombie_object, true);
    }
    check_zombie_diary();
    // Showing the state also saves it, so callers must set zombie_stats and zombie_change_ing
    // before they call this.
    Save_zombie_changing();
}

void world_stats::vaccine_effect_color(int32_t kind) {
    // A kind without a color, or a scene without the gauge, leaves the color as it is.
    if (const auto color = rules::vaccine_color(kind); color && effect_vaccine_gage)
        effect_vaccine_gage->color = *color;
}

}  // namespace game
