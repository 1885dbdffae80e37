#include "game/field/player.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(player, eng::Component) {
    t.field("spot_stats", &player::spot_stats);
    t.field("spot_object", &player::spot_object);
    t.field("player_object_one", &player::player_object_one);
    t.field("player_object", &player::player_object);
    t.field("atk_object", &player::atk_object);
    t.field("atk_spot", &player::atk_spot);
    t.field("trush_object", &player::trush_object);
    t.field("cart_object", &player::cart_object);
    t.field("coll_num", &player::coll_num);
    t.field("coll", &player::coll);
    t.field("btn_move", &player::btn_move);
    t.field("btn_move_downimg", &player::btn_move_downimg);
    t.field("frame_talk", &player::frame_talk);
    t.field("sprite_talk", &player::sprite_talk);
    t.field("talk", &player::talk);
    t.field("m_goAutoPlayHint", &player::m_goAutoPlayHint);
}

}  // namespace game
