/*
 * Copies the published registry's references into a Registry and checks the ones the caller asked
 * for.
 */
#include "game/core/registry.hpp"

#include "engine/core/log.hpp"
#include "game/core/game_script.hpp"

namespace game {

// RegistryLink marks itself taken whatever comes back, so an empty result from too early a call is
// kept and not retried.
Registry take_registry(std::string_view owner, uint16_t needs) {
    const GameScript* script = h::script.get();
    if (!script) {
        eng::log_error("{}: no registry (GameScript) in the scene", owner);
        return {};
    }
    // Filled by position, so the order must follow Registry's members, not GameScript's. The
    // closing true is `complete`, which the loop below may clear.
    Registry r{script->_world,
               script->_player,
               script->_player_stats,
               script->_all_stats,
               script->_inven_stats,
               script->_store_stats,
               script->_quest,
               script->_battle,
               script->_tuto,
               script->_objPool,
               true};
    const struct {
        Entry entry;
        bool set;
        const char* name;
    } entries[] = {
        {Entry::world, bool(r.world), "_world"},
        {Entry::hero, bool(r.hero), "_player"},
        {Entry::hero_stats, bool(r.hero_stats), "_player_stats"},
        {Entry::tables, bool(r.tables), "_all_stats"},
        {Entry::slots, bool(r.slots), "_inven_stats"},
        {Entry::shops, bool(r.shops), "_store_stats"},
        {Entry::quests, bool(r.quests), "_quest"},
        {Entry::battle, bool(r.battle), "_battle"},
        {Entry::tutorial, bool(r.tutorial), "_tuto"},
        {Entry::pools, bool(r.pools), "_objPool"},
    };
    // Needs of world and tables give the mask 1 | 8 = 9; an unset quests entry (64) is then
    // skipped silently. The loop runs on after a failure, so one call reports every missing need.
    for (const auto& e : entries) {
        if (e.set || !(needs & static_cast<uint16_t>(e.entry))) continue;
        eng::log_error("{}: the registry's {} is not set in the scene", owner, e.name);
        r.complete = false;
    }
    return r;
}

}  // namespace game
