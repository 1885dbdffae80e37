/*
 * Joins the numbers without a separator, so groups must stay single-digit.
 */
#include "game/core/save_keys.hpp"

namespace game::keys {

std::string zombie_reward_key(int group, int form) {
    return "zombie" + std::to_string(group) + std::to_string(form);
}

}  // namespace game::keys
