#pragma once
// A figure written on a counter's entry from the tables, in grouped digits, through the
// entry's localized pattern when it has one; written again at every change of language.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/text/localization.hpp"
#include "game/core/registry.hpp"

namespace game {

class all_stats;

class price_tag : public eng::Component {
    ENG_COMPONENT(price_tag)
public:
    price_tag() = default;
    /// A copy subscribes on its own when it is enabled.
    price_tag(const price_tag& other)
        : Component(other),
          table(other.table),
          index(other.index),
          term(other.term),
          registry_(other.registry_) {}

    /// What is written: "item" (an item's price), "cart_weight" (a cart's capacity),
    /// "vaccine_gold", "vaccine_drug" (a vaccine's coins or medicine) or "cookie" (a tier).
    std::string table;
    int32_t index = 0;  ///< the row of that table
    /// A term whose "{0}" takes the figure; empty: the figure alone.
    std::string term;

    void OnEnable() override;
    void OnDisable() override;
    void refresh();

    /// The figure of row `index` of `table`, or nothing for an unknown table or row.
    static std::optional<int64_t> figure(const all_stats& tables, const std::string& table,
                                         int32_t index);

private:
    eng::Localization::Subscription subscription_;
    RegistryLink registry_{"price_tag", {Entry::tables}};
};

}  // namespace game
