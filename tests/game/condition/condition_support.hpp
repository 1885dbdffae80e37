#pragma once
// What the condition and inventory tests share: the hero's started game, and slots
// filled as loot and purchases leave them.

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/player.hpp"
#include "tests/game/field/field_support.hpp"

namespace game::test {

class ConditionTest : public FieldTest {
protected:
    inven_stats& slots() { return run.slots(); }
    player_stats& stats() { return run.hero(); }
    store_stats& shops() { return run.find<store_stats>(); }

    /// Empties both stores, as a player who dropped everything would have them.
    void empty_all() {
        for (inven& s : slots().inven_arr) s.stats = s.item_num = 0;
        for (pocket& s : slots().pocket_arr) s.stats = 0;
    }
    void put(size_t slot, int32_t source, int32_t pieces) {
        inven& s = slots().inven_arr.at(slot);
        s.stats = 1;
        s.item = source;
        s.item_num = pieces;
    }
    void put_pocket(size_t slot, int32_t item) {
        pocket& s = slots().pocket_arr.at(slot);
        s.stats = 1;
        s.item = item;
    }
    int occupied() {
        int n = 0;
        for (const inven& s : slots().inven_arr) n += s.stats;
        return n;
    }
    std::string text(const eng::Ref<eng::Text>& t) { return t ? t->text : "<none>"; }
    bool is_shown(const eng::Ref<eng::Object>& o) { return o && o->active_self(); }
    /// Taps the button at `path` as a player would.
    void tap(const std::string& path) {
        if (auto refused = run.engine().events().click(at(path)))
            throw std::runtime_error(path + ": " + *refused);
    }
};

}  // namespace game::test
