#pragma once
// What the crash writer stores in round n, and how the driver checks a store against it.
#include <optional>
#include <string>

#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"

namespace crash_round {

inline std::string blob(int n, std::size_t size) {
    // Several pages per round, so a torn save would show as a mix of rounds.
    std::string text;
    while (text.size() < size) text += "round " + std::to_string(n) + ";";
    text.resize(size);
    return text;
}

inline std::string marker(int n) {
    return "marker." + std::to_string(n);
}

inline void write(eng::PrefStore& store, eng::SecurePrefs& secure, int n) {
    store.SetInt("round", n);
    store.SetString("label", "round " + std::to_string(n));
    store.SetString("blob", blob(n, 9000));
    store.SetString(marker(n), "here");
    store.DeleteKey(marker(n - 1));
    secure.SetInt("secure.round", n);
    secure.SetString("secure.label", "secret " + std::to_string(n));
    secure.SetString("secure.blob", blob(n, 5000));
}

// The round the store holds, or nothing (with the reason) when its entries disagree.
// 0 stands for a store that has no round yet.
inline std::optional<int> read(const eng::PrefStore& store, const eng::SecurePrefs& secure,
                               std::string& why) {
    const int n = store.GetInt("round", 0);
    const auto check = [&why](bool good, const char* what) {
        if (!good && why.empty()) why = what;
        return good;
    };
    bool good = true;
    if (n == 0) {
        for (const char* key : {"label", "blob"}) good &= check(!store.HasKey(key), key);
        for (const char* key : {"secure.round", "secure.label", "secure.blob"}) {
            good &= check(!secure.HasKey(key), key);
        }
    } else {
        good &= check(store.GetString("label") == "round " + std::to_string(n), "label");
        good &= check(store.GetString("blob") == blob(n, 9000), "blob");
        good &= check(store.HasKey(marker(n)), "marker of the round");
        good &= check(!store.HasKey(marker(n - 1)), "marker of the round before");
        good &= check(secure.GetInt("secure.round", -1) == n, "secure.round");
        good &= check(secure.GetString("secure.label") == "secret " + std::to_string(n),
                      "secure.label");
        good &= check(secure.GetString("secure.blob") == blob(n, 5000), "secure.blob");
    }
    if (!good) return std::nullopt;
    return n;
}

}  // namespace crash_round
