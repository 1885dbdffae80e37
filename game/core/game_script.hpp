#pragma once
// The registry of the main scene's central components: the world, the data tables, the
// hero and the rest, set in the scene. Components take them once through RegistryLink
// (game/core/registry.hpp) instead of searching the scene for them.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"  // the registry's classes

namespace game {

/// Set in the scene; never changed by code.
class GameScript : public eng::Component {
    ENG_COMPONENT(GameScript)
public:
    eng::Ref<player> _player;
    eng::Ref<world_stats> _world;
    eng::Ref<all_stats> _all_stats;
    eng::Ref<inven_stats> _inven_stats;
    eng::Ref<player_stats> _player_stats;
    eng::Ref<store_stats> _store_stats;
    eng::Ref<quest_stats> _quest;
    eng::Ref<battle_script> _battle;
    // WAITS-FOR(ads): _AD, the AD_script
    eng::Ref<Tutorial_script> _tuto;
    eng::Ref<ObjectPoolManager> _objPool;

    /// Publishes this registry in h::script.
    void Awake() override;
};

/// The class-wide slot of the registry: set by each registry as it is created, null once
/// the main scene is left.
struct h {
    static eng::Ref<GameScript> script;
};

}  // namespace game
