// The day count.

#include "engine/ui/text.hpp"
#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"
#include "game/ui/term_format.hpp"

namespace game {

void world_stats::check_day() {
    day += 1;
    if (text_day) text_day->text = zero_padded(day, 2);
    // Stored right here, because none of the saves in world_save.cpp writes the day;
    // Load_playerdata_sub() reads it back.
    SaveStore store(engine());
    store.set(keys::Day, day);
    store.save();
}

}  // namespace game
