// The form she takes when a change ends: drawn from the vaccine's group, recorded when met
// for the first time, marked new in the diary and announced in the new-form window.

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/battle_script.hpp"
#include "game/zombie/zombie_look.hpp"
#include "game/zombie/zombie_rules.hpp"

namespace game {

namespace {

void set_shown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Form `form` of group `group`, or null outside the tables.
game::zombie_stats* form_record(world_stats& world, int32_t group, int32_t form) {
    // Negative indices are turned away before the casts to size_t, which would make huge numbers
    // of them.
    if (group < 0 || group >= zombie_rules::groups || form < 0) return nullptr;
    auto& forms = world.registry().tables->zombie_group_arr[static_cast<size_t>(group)];
    if (static_cast<size_t>(form) >= forms.zombie_group_arr.size()) return nullptr;
    return &forms.zombie_group_arr[static_cast<size_t>(form)];
}

bool in_battle(world_stats& world) {
    return world.registry().battle->battle_onoff;
}

}  // namespace

// Draws a form, records it as met and shows it. The window and the alarm both work from
// zombie_stats, so the group and the form are stored there before either is called.
void world_stats::zombie_gamble(int32_t group) {
    zombie_stats[0] = group;
    const int32_t drawn = zombie_rules::forms_drawn(group);
    // Group 3 draws from 16 forms, giving 0 to 15; group 5 takes form 0 without a draw.
    zombie_stats[1] = group < zombie_rules::counted_groups ? engine().random().range(0, drawn) : 0;
    game::zombie_stats* form = form_record(*this, group, zombie_stats[1]);
    // Newness has to be read before the next line sets open, or no form would ever count as new.
    const bool isNew = form && form->open == 0;
    if (form) form->open = 1;
    pop_zombie();
    result_new(isNew);
}

// Opens the new-form window for the form held in zombie_stats. During a battle the window stays
// away, but zombie_gamble has already recorded the form and still calls result_new.
void world_stats::pop_zombie() {
    if (in_battle(*this)) return;
    const game::zombie_stats* form = form_record(*this, zombie_stats[0], zombie_stats[1]);
    if (!form) return;
    ui_enter(screen::new_form);
    if (img_new_zombie) img_new_zombie->compose(zombie_stats[0], zombie_stats[1]);
    if (text_new_zombie) text_new_zombie->text = engine().localization().Get(form->name);
    effect(effect::celebration);
}

// Clears the diary's alarms before lighting one, so at most the latest form is marked. A form met
// before lights none and leaves them all off.
void world_stats::result_new(bool isNew) {
    set_shown(new_zombie_title, isNew);
    set_shown(new_zombie_alarm, isNew);
    new_alarm_clear();
    if (!isNew) return;
    if (const game::zombie_stats* form = form_record(*this, zombie_stats[0], zombie_stats[1]))
        set_shown(form->alarm, true);
}

void world_stats::new_alarm_clear() {
    for (const zombie_group& group : registry().tables->zombie_group_arr)
        for (const game::zombie_stats& form : group.zombie_group_arr) set_shown(form.alarm, false);
}

}  // namespace game
