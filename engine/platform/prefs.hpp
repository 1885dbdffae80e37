#pragma once
// The save store of the running game: the plain preference store in the data folder and
// its SecurePrefs wrapper. The store logs its problems (a store moved aside, a locked
// secret, a failed save) through the engine's log, so they also show in the trace.

#include <filesystem>

#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"

namespace eng {

class Prefs {
public:
    /// The store is `data_dir`/prefs.sqlite (in memory when `data_dir` is empty); the secret
    /// is read from or created in `secret_file` (a secret for this run only when empty).
    Prefs(const std::filesystem::path& data_dir, const std::filesystem::path& secret_file,
          bool volatile_saves);

    PrefStore& plain() { return plain_; }
    SecurePrefs& secure() { return secure_; }

private:
    PrefStore plain_;
    SecurePrefs secure_;
};

}  // namespace eng
