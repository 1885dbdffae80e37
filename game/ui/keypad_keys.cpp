#include "game/ui/keypad_keys.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "game/core/world_stats.hpp"

namespace game {

ENG_DESCRIBE(keypad_keys, eng::Component) {}

void keypad_keys::Update() {
    const eng::Input& input = engine().input();
    if (input.typed().empty() && input.erased() == 0) return;
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    for (int i = 0; i < input.erased(); ++i) {
        // What stays is entered again, so the limits and the display hold as for a press.
        const std::string kept = world.enter_num.substr(0, world.enter_num.size() - 1);
        world.defult_enter_num();
        for (const char c : kept) world.input_num(c - '0');
    }
    for (const char c : input.typed())
        if (c >= '0' && c <= '9') world.btn_num(c - '0');
}

}  // namespace game
