// The machine panels (level, rates, the next level's materials with their gauges) and the
// rate counters on the machines at home.

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/text/localization.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/world_stats.hpp"
#include "game/ui/object_parts.hpp"

namespace game {

// Draws the machines' records without changing them, so levels and fed amounts must be set before
// a refresh is called. check_machine fills a panel per machine and ends with check_machine_ani,
// which can also run alone to redraw just the rate digits. Levels count from 0 but are shown from
// 1, and upgrade row [level] describes the step to the next level; a level past the last row is
// drawn as complete.
void world_stats::describe_machines(eng::TypeBuilder<world_stats>& t) {
    t.field("machine_ani_num", &world_stats::machine_ani_num);
    t.op("check_machine", &world_stats::check_machine);
    t.op("check_machine_ani", &world_stats::check_machine_ani);
}

namespace {

/// Machine 0's rates are written with three digits, the others' with two.
std::string rate_text(int32_t machine, int32_t rate) {
    // The width is a minimum: 7 becomes "007" or "07", while a longer number is not cut here.
    return machine == 0 ? fmt::format("{:03}", rate) : fmt::format("{:02}", rate);
}

const eng::Sprite* source_picture(const all_stats& tables, int32_t source) {
    const auto& sources = tables.source_arr;
    return source >= 0 && static_cast<size_t>(source) < sources.size() ? &sources[source].sprite_up
                                                                       : nullptr;
}

void material(const all_stats& tables, const eng::Ref<eng::Object>& picture, int32_t source) {
    // Without a matching source the picture keeps what it showed before.
    if (const eng::Sprite* sprite = source_picture(tables, source))
        parts::picture(picture, *sprite);
}

}  // namespace

void world_stats::check_machine() {
    const all_stats& tables = *registry().tables;
    const auto& rows = tables.machine_upgrade_arr;
    const eng::Localization& words = engine().localization();
    // The panels set the count, so machine_arr and machine_level must be at least as long as
    // machine_ui_arr.
    for (int32_t i = 0; i < static_cast<int32_t>(tables.machine_ui_arr.size()); ++i) {
        const machine_ui& ui = tables.machine_ui_arr[i];
        const machine_group& machine = tables.machine_arr[i];
        const int32_t level = machine_level[i];
        parts::text(ui.level, fmt::format("lv.{0}", level + 1));
        if (level >= 0 && static_cast<size_t>(level) < rows.size()) {
            const machine_upgrade& row = rows[level];
            material(tables, ui.item0, row.item0);
            material(tables, ui.item1, row.item1);
            // level + 1 gives the rate after the upgrade; the rate in force is written by the loop
            // at the end.
            parts::text(ui.next_effect, rate_text(i, machine_rate(machine, level + 1)) + "/s");
            // Cast before dividing, since 3 of 12 would be 0 in whole numbers instead of 0.25. A
            // material with no amount required shows a full gauge, which also avoids dividing by
            // zero.
            parts::fill(ui.gage_item0, row.item0_max > 0 ? static_cast<float>(machine.item0_now) /
                                                               static_cast<float>(row.item0_max)
                                                         : 1.0F);
            parts::fill(ui.gage_item1, row.item1_max > 0 ? static_cast<float>(machine.item1_now) /
                                                               static_cast<float>(row.item1_max)
                                                         : 1.0F);
            parts::text(ui.text_item0_now,
                        fmt::format("{0}/{1}", machine.item0_now, row.item0_max));
            parts::text(ui.text_item1_now,
                        fmt::format("{0}/{1}", machine.item1_now, row.item1_max));
        } else {
            // With no next row, the last row's materials stay pictured; this needs at least one
            // row in the table.
            material(tables, ui.item0, rows.back().item0);
            material(tables, ui.item1, rows.back().item1);
            parts::text(ui.next_effect, words.Get("main_machine_max"));
            parts::fill(ui.gage_item0, 1);
            parts::fill(ui.gage_item1, 1);
            parts::text(ui.text_item0_now, words.Get("main_machine_complete"));
            parts::text(ui.text_item1_now, words.Get("main_machine_complete"));
        }
    }
    // Only machines 0 and 1 have their current rate written, whether or not they can still be
    // upgraded.
    for (int32_t i = 0; i < 2; ++i)
        parts::text(tables.machine_ui_arr[i].current_effect,
                    rate_text(i, machine_rate(tables.machine_arr[i], machine_level[i])) + "/s");
    check_machine_ani();
}

void world_stats::check_machine_ani() {
    const auto& machines = registry().tables->machine_arr;
    // Rates 45 and 7 give "04507". Cutting to three and two digits keeps machine 1's part starting
    // at the fourth picture, and machine_ani_num must not hold more than these five.
    const std::string digits =
        rate_text(0, machine_rate(machines[0], machine_level[0])).substr(0, 3) +
        rate_text(1, machine_rate(machines[1], machine_level[1])).substr(0, 2);
    for (size_t i = 0; i < machine_ani_num.size(); ++i) {
        const int k = digits[i] - '0';
        // A character that is no digit, such as a minus sign, leaves its picture unchanged.
        if (k >= 0 && static_cast<size_t>(k) < num_image.size())
            parts::picture(machine_ani_num[i], num_image[k]);
    }
}

}  // namespace game
