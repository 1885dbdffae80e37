#pragma once
// The kinds of the system notice line (world_stats::effect_systemtext) and the term each
// one shows. Callers pass these numbers; the terms are keys of data/localization.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::notice {

inline constexpr int32_t weight = 0;         ///< the load has reached the cart's capacity
inline constexpr int32_t cartfull = 1;       ///< no inventory slot is free
inline constexpr int32_t pocketfull = 2;     ///< no pocket slot is free
inline constexpr int32_t position = 3;       ///< the hero is already where a trip would go
inline constexpr int32_t skillpoint = 4;     ///< too few level points
inline constexpr int32_t feedwife = 5;       ///< that pocket item is for the zombie
inline constexpr int32_t bank = 6;           ///< the bank refuses an amount
inline constexpr int32_t deadzombie = 8;     ///< the zombie is dead
inline constexpr int32_t diamond = 10;       ///< not enough diamonds
inline constexpr int32_t item = 12;          ///< not enough goods for a trade
inline constexpr int32_t money = 13;         ///< not enough coins
inline constexpr int32_t medicines = 14;     ///< not enough medicine
inline constexpr int32_t ad_delay = 15;      ///< an advertisement is asked for too early
inline constexpr int32_t new_day = 16;       ///< a new day begins (the one kind without a sound)
inline constexpr int32_t deep = 17;          ///< deep night forbids it
inline constexpr int32_t change = 18;        ///< the zombie is already changing
inline constexpr int32_t zhp = 20;           ///< the generator holds too little
inline constexpr int32_t network = 22;       ///< an advertisement or online reply failed
inline constexpr int32_t boygone = 23;       ///< the trading townsperson is not there
inline constexpr int32_t bankrefresh = 24;   ///< the bank offer is renewed
inline constexpr int32_t equipment = 25;     ///< gear is used with the use button
inline constexpr int32_t running = 26;       ///< the thing asked for is already running
inline constexpr int32_t limitcoins = 27;    ///< a bank limit is reached
inline constexpr int32_t limitrefresh = 28;  ///< the bank's renewal limit is reached
inline constexpr int32_t limittrade = 29;
inline constexpr int32_t coins = 30;       ///< too few coins for a diamond
inline constexpr int32_t daily_tips = 31;  ///< a daily reward is opened
inline constexpr int32_t drop_tips = 39;   ///< nothing to drop on the home pocket screen
inline constexpr int32_t feed_tips = 40;   ///< feeding is asked for where it cannot be done

/// The term a kind shows: none for the kinds without one (7, 9, 11, 19, 21, 38, any number
/// outside 0 to 40) and for the new-day line, which is built from "main_text_date_format".
/// Kind 15's term is the word that precedes the waiting time.
std::optional<std::string_view> term(int32_t kind);

}  // namespace game::notice
