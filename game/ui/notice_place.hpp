#pragma once
// A notice must never hide what an open dialog says: the notice box takes the first of its
// places (over the game, above a dialog's panel, below it) that lies clear of every text
// the open screens show. Run when a notice pops and when a screen opens.

namespace game {

class world_stats;

void place_notice(world_stats& world);

}  // namespace game
