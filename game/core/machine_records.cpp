/*
 * Describes the vaccine costs and the three row types behind a home machine: its screen objects,
 * its upgrade needs and its own progress.
 */
#include "game/core/machine_records.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(vaccine, void) {
    t.field("drug", &vaccine::drug);
    t.field("gold", &vaccine::gold);
}

ENG_DESCRIBE(machine_ui, void) {
    t.field("level", &machine_ui::level);
    t.field("current_effect", &machine_ui::current_effect);
    t.field("next_effect", &machine_ui::next_effect);
    t.field("item0", &machine_ui::item0);
    t.field("gage_item0", &machine_ui::gage_item0);
    t.field("text_item0_now", &machine_ui::text_item0_now);
    t.field("item1", &machine_ui::item1);
    t.field("gage_item1", &machine_ui::gage_item1);
    t.field("text_item1_now", &machine_ui::text_item1_now);
}

// Nine of these rows serve ten machine levels, since level 9 has nothing to upgrade to: row 8 is
// what turns num[8] into num[9].
ENG_DESCRIBE(machine_upgrade, void) {
    t.field("item0", &machine_upgrade::item0);
    t.field("item0_max", &machine_upgrade::item0_max);
    t.field("item1", &machine_upgrade::item1);
    t.field("item1_max", &machine_upgrade::item1_max);
}

ENG_DESCRIBE(machine_group, void) {
    t.field("group_name", &machine_group::group_name);
    t.field("num", &machine_group::num);
    // Progress toward item0_max in the upgrade row of the machine's present level.
    t.field("item0_now", &machine_group::item0_now);
    t.field("item1_now", &machine_group::item1_now);
}

}  // namespace game
