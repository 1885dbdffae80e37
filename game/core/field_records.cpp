/*
 * Describes the row types of the field tables, one block per struct, each tying a text name to a
 * member. The blocks do not depend on one another. They pass void where a component names its
 * base, because these rows are plain structs held by value in the tables.
 */
#include "game/core/field_records.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(object_stats, void) {
    t.field("name", &object_stats::name);
    t.field("grade", &object_stats::grade);
    t.field("exp", &object_stats::exp);
    t.field("max_hp", &object_stats::max_hp);
    // Counts pairs, not elements: with 2 here, drop_source elements 0 to 3 are in use, and drop 1
    // has its source at [2] and its bound at [3]. Five pairs fill the ten elements.
    t.field("drop_num", &object_stats::drop_num);
    t.field("drop_source", &object_stats::drop_source);
}

ENG_DESCRIBE(source_stats, void) {
    t.field("grade", &source_stats::grade);
    t.field("weight", &source_stats::weight);
    t.field("sprite", &source_stats::sprite);
    t.field("sprite_up", &source_stats::sprite_up);
    t.field("sell_price", &source_stats::sell_price);
}

ENG_DESCRIBE(item_stats, void) {
    t.field("name", &item_stats::name);
    t.field("weight", &item_stats::weight);
    t.field("sprite", &item_stats::sprite);
    t.field("buy_price", &item_stats::buy_price);
    t.field("effect", &item_stats::effect);
}

ENG_DESCRIBE(cart_stats, void) {
    t.field("name", &cart_stats::name);
    t.field("open_price", &cart_stats::open_price);
    t.field("gold_price", &cart_stats::gold_price);
    t.field("get", &cart_stats::get);
    t.field("weight", &cart_stats::weight);
    t.field("get_icon", &cart_stats::get_icon);
}

ENG_DESCRIBE(enermy, void) {
    t.field("enermy_object", &enermy::enermy_object);
    t.field("level", &enermy::level);
    t.field("hp", &enermy::hp);
    t.field("exp", &enermy::exp);
    t.field("atk", &enermy::atk);
    t.field("enermy_face", &enermy::enermy_face);
    t.field("gage_decrement", &enermy::gage_decrement);
}

}  // namespace game
