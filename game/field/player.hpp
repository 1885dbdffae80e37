#pragma once
// The hero. His walking, actions and contacts come with the hero's movement; until then
// the object carries this component with the scene references that the movement uses (the
// travel destinations, his figures, the cart pictures and the action button's looks), so
// that the registry, the camera and the passages find him.

#include <cstdint>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

class player : public eng::Component {
    ENG_COMPONENT(player)
public:
    int32_t spot_stats = 0;  ///< the passage he stands at (index of spot_object); 0 none
    /// Travel destinations by spot number; entry 0 stands for "none".
    std::vector<eng::Ref<eng::Object>> spot_object;
    eng::Ref<eng::Object> player_object_one;  ///< his physical body; travel moves it
    eng::Ref<eng::Object> player_object;      ///< carries his figure's animator
    eng::Ref<eng::Object> atk_object;         ///< the swing's hit-box, tagged "attack_col"
    eng::Ref<eng::Object> atk_spot;           ///< the point in front of him where a swing lands
    eng::Ref<eng::Object> trush_object;       ///< the junk heap on the cart
    std::vector<eng::Ref<eng::Object>> cart_object;  ///< one picture per cart record
    int32_t coll_num = 0;  ///< the screen the action button opens while coll is 1
    int32_t coll = 0;      ///< 0 swing, 1 open screen coll_num, 2 travel to spot_stats
    /// 0 the left mark, 1 the right mark, 2 the action button.
    std::vector<eng::Ref<eng::Object>> btn_move;
    /// Left at rest, left lit, right at rest, right lit, action at rest, action pressed.
    std::vector<eng::Sprite> btn_move_downimg;
    eng::Ref<eng::Object> frame_talk;   ///< the speech bubble
    eng::Ref<eng::Object> sprite_talk;  ///< its picture
    /// Bubble pictures in three language blocks of 12.
    std::vector<eng::Sprite> talk;
    eng::Ref<eng::Object> m_goAutoPlayHint;  ///< shown while he swings by himself
};

}  // namespace game
