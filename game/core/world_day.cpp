// The day count.

#include <fmt/format.h>

#include "engine/ui/text.hpp"
#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"

namespace game {

void world_stats::check_day() {
    day += 1;
    if (text_day) text_day->text = fmt::format("{:02}", day);
    SaveStore store(engine());
    store.set(keys::Day, day);
    store.save();
}

}  // namespace game
