/*
 * Describes the registry's references and publishes the registry through one static slot. The
 * scene fills the fields, Awake stores the component in h::script, and take_registry copies the
 * references out from there.
 */
#include "game/core/game_script.hpp"

#include "engine/core/object.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/battle_script.hpp"
#include "game/field/object_pool.hpp"
#include "game/field/player.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/field/tutorial_script.hpp"

namespace game {

// Starts out null, so a take_registry call made before Awake gets an empty, incomplete Registry.
eng::Ref<GameScript> h::script;

ENG_DESCRIBE(GameScript, eng::Component) {
    t.field("_player", &GameScript::_player);
    t.field("_world", &GameScript::_world);
    t.field("_all_stats", &GameScript::_all_stats);
    t.field("_inven_stats", &GameScript::_inven_stats);
    t.field("_player_stats", &GameScript::_player_stats);
    t.field("_store_stats", &GameScript::_store_stats);
    t.field("_quest", &GameScript::_quest);
    t.field("_battle", &GameScript::_battle);
    t.field("_tuto", &GameScript::_tuto);
    t.field("_objPool", &GameScript::_objPool);
}

// The last registry to wake wins; a RegistryLink already taken keeps its earlier references.
void GameScript::Awake() {
    h::script = this;
}

}  // namespace game
