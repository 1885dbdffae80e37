#pragma once
// Table rows of the field and its loot: junk piles and monsters, junk sources, shop items,
// carts and battle enemies. Rows are scene data read by index; only `cart_stats::get`
// changes in play (it is saved).

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/assets_ref.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

/// One kind of junk pile or monster (index: the field object's `object_num`).
struct object_stats {
    ENG_RECORD(object_stats)
    std::string name;   ///< its localization term; not read by the code
    int32_t grade = 0;  ///< index of its hit-point bar frame picture
    float exp = 0;      ///< experience for destroying it
    float max_hp = 0;
    int32_t drop_num = 0;  ///< drop pairs used, 0 to 5
    /// Pairs: [2k] the source of drop k, [2k+1] the bound of its count.
    std::array<int32_t, 10> drop_source{};
};

/// One junk material (index: the source number).
struct source_stats {
    ENG_RECORD(source_stats)
    int32_t grade = 0;  ///< a rank label; not read by the code
    float weight = 0;   ///< of one piece in the cart
    eng::Sprite sprite;
    eng::Sprite sprite_up;   ///< shown while the next machine upgrade needs it
    int32_t sell_price = 0;  ///< coins per piece, before the hero-level factor
};

/// One shop good carried in the pocket (index: the item number).
struct item_stats {
    ENG_RECORD(item_stats)
    std::string name;  ///< its localization term; not read by the code
    float weight = 0;  ///< while it lies in the pocket
    eng::Sprite sprite;
    int32_t buy_price = 0;  ///< coins; diamonds at the magic store
    float effect = 0;       ///< gear bonus while carried, or what using or feeding it restores
};

/// One cart (index: the cart number, the world's `use_cart`).
struct cart_stats {
    ENG_RECORD(cart_stats)
    std::string name;                ///< its localization term; not read by the code
    int32_t open_price = 0;          ///< diamonds, when `gold_price` is 0 or less
    int32_t gold_price = 0;          ///< coins, when above 0
    int32_t get = 0;                 ///< 1 once owned (saved)
    float weight = 0;                ///< carrying capacity
    eng::Ref<eng::Object> get_icon;  ///< the owned mark in the cart shop
};

/// One battle enemy (index: the running battle's enemy number).
struct enermy {
    ENG_RECORD(enermy)
    eng::Ref<eng::Object> enermy_object;  ///< its figure on the battle screen
    int32_t level = 0;
    int32_t hp = 0;
    float exp = 0;             ///< not read by the code
    float atk = 0;             ///< one hit, before the hero's defence
    eng::Sprite enermy_face;   ///< in the encounter alert
    float gage_decrement = 0;  ///< how fast the punch gauge falls
};

}  // namespace game
