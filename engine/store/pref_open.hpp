#pragma once
// Opening the store's file: checks, migration, moving an unusable file aside, and the
// in-memory fallback.
#include <filesystem>

#include "engine/store/pref_schema.hpp"
#include "engine/store/pref_store.hpp"

namespace eng::store_detail {

struct OpenedPrefs {
    Database db;
    PrefStatements statements;
    PrefStoreReport report;
};

// Always yields a working database; report says which one and why.
OpenedPrefs open_prefs(const std::filesystem::path& file, const PrefStoreOptions& options);

}  // namespace eng::store_detail
