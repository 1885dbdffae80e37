#pragma once
// A passage: while the hero stands in its trigger zone, his action button travels to spot
// `spot_num` and the world's next area is `GPS_target`.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace game {

class spot_icon_script : public eng::Component {
    ENG_COMPONENT(spot_icon_script)
public:
    int32_t spot_num = 0;    ///< index into the hero's spot_object
    int32_t GPS_target = 0;  ///< the area the hero is in after travelling from here

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    RegistryLink registry_{"spot_icon_script", {Entry::world, Entry::hero}};
};

}  // namespace game
