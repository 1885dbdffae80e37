#pragma once
// The main scene's central components as one component keeps them. GameScript publishes
// itself in h::script when it wakes; a component takes the entries it needs from there
// once, at its first use (Start at the latest: every component is awake by then), and
// keeps the references. A missing entry is logged once, with the owner's and the entry's
// names, and the owner then leaves alone whatever needs the registry.

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/ref.hpp"

namespace game {

class player;
class world_stats;
class all_stats;
class inven_stats;
class player_stats;
class store_stats;
class quest_stats;
class Tutorial_script;
class battle_script;
class ObjectPoolManager;

/// One entry of the registry.
enum class Entry : uint16_t {
    world = 1 << 0,
    hero = 1 << 1,
    hero_stats = 1 << 2,
    tables = 1 << 3,
    slots = 1 << 4,
    shops = 1 << 5,
    quests = 1 << 6,
    battle = 1 << 7,
    tutorial = 1 << 8,
    pools = 1 << 9,
};

struct Registry {
    eng::Ref<world_stats> world;
    eng::Ref<player> hero;
    eng::Ref<player_stats> hero_stats;
    eng::Ref<all_stats> tables;
    eng::Ref<inven_stats> slots;
    eng::Ref<store_stats> shops;
    eng::Ref<quest_stats> quests;
    eng::Ref<battle_script> battle;
    eng::Ref<Tutorial_script> tutorial;
    eng::Ref<ObjectPoolManager> pools;
    bool complete = false;  ///< every entry its owner needs was set
};

constexpr uint16_t mask_of(std::initializer_list<Entry> entries) {
    uint16_t mask = 0;
    for (Entry e : entries) mask |= static_cast<uint16_t>(e);
    return mask;
}
/// Takes every entry from h::script now; each of `needs` (a mask of entries) that is
/// missing is logged as "<owner>: the registry's <entry> is not set in the scene", the
/// entry named as in GameScript.
Registry take_registry(std::string_view owner, uint16_t needs);
inline Registry take_registry(std::string_view owner, std::initializer_list<Entry> needs) {
    return take_registry(owner, mask_of(needs));
}

/// A component's hold on the registry: taken at the first get(), kept from then on. A
/// copy (a template's instance) takes its own.
class RegistryLink {
public:
    RegistryLink(std::string_view owner, std::initializer_list<Entry> needs)
        : owner_(owner), needs_(mask_of(needs)) {}
    RegistryLink(const RegistryLink& other) : owner_(other.owner_), needs_(other.needs_) {}
    RegistryLink& operator=(const RegistryLink&) = delete;

    const Registry& get() const {
        if (!taken_) {
            registry_ = take_registry(owner_, needs_);
            taken_ = true;
        }
        return registry_;
    }

private:
    std::string_view owner_;
    uint16_t needs_;
    mutable Registry registry_;
    mutable bool taken_ = false;
};

}  // namespace game
