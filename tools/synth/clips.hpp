#pragma once
// Every clip of the game, one function each, grouped as they are heard.

#include "buffer.hpp"

namespace synth::clips {

// Menu sounds, by the index the game plays them at.
Samples panel_open();     // 0
Samples panel_close();    // 1
Samples tap();            // 2
Samples talk();           // 3
Samples machine_fixed();  // 4
Samples yum();            // 5
Samples vaccine();        // 6
Samples teleport();       // 7
Samples bank_confirm();   // 8
Samples cart_switch();    // 9
Samples travel();         // 10
Samples purchase();       // 11
Samples heal();           // 12
Samples sleep();          // 13
Samples success();        // 14
Samples swing_low();      // 15
Samples swing_high();     // 16
Samples coin();           // 17
Samples cookie();         // 18

// Hero-stats effect sounds, by index.
Samples notice();       // 0
Samples damage();       // 1
Samples celebration();  // 2
Samples collapse();     // 3
Samples money();        // 4
Samples fever();        // 5
Samples hit();          // 6
Samples critical();     // 7
Samples break_pile();   // 8
Samples jackpot();      // 9
Samples punch();        // 10

// The title screen's three panel sounds.
Samples title_open();
Samples title_choose();
Samples title_close();

// World sounds.
Samples battle_alert();
Samples zombie_eat();
Samples zombie_drink();
Samples zombie_change();
Samples hit_metal();
Samples hit_wood();
Samples hit_glass();
Samples hit_monster();
Samples footstep();
Samples door();

// Music loops.
Samples town_theme();
Samples field_theme();
Samples night_theme();
Samples battle_theme();

}  // namespace synth::clips
