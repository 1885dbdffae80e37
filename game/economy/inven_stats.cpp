/*
 * Lists the fields of the inventory slots, the pocket slots and the component holding both arrays
 * under string names for the engine's reflection. The two slot records stand alone, while the
 * component is described on top of eng::Component.
 */
#include "game/economy/inven_stats.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(inven, void) {
    t.field("inven_object", &inven::inven_object);
    t.field("inven_num_object", &inven::inven_num_object);
    t.field("inven_num_text", &inven::inven_num_text);
    t.field("stats", &inven::stats);
    t.field("item", &inven::item);
    t.field("item_num", &inven::item_num);
    t.field("upgrade_mark", &inven::upgrade_mark);
}

ENG_DESCRIBE(pocket, void) {
    t.field("pocket_object", &pocket::pocket_object);
    t.field("stats", &pocket::stats);
    t.field("item", &pocket::item);
}

ENG_DESCRIBE(inven_stats, eng::Component) {
    t.field("inven_arr", &inven_stats::inven_arr);
    t.field("pocket_arr", &inven_stats::pocket_arr);
}

}  // namespace game
