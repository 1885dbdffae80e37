// Saves round after round into the store in DIR until it is killed, telling stdout
// "saving N" before each save and "saved N" once Save has returned. CHECKPOINT_PAGES small
// makes most saves also copy the log back into the file, so that kills land in that too.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "crash_round.hpp"

namespace {

void tell(const std::string& line) {
    // One unbuffered write: the line is in the pipe before we go on, whole or not at all.
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::_Exit(7);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_crash_writer DIR CHECKPOINT_PAGES\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    eng::PrefStore store(dir / "prefs.sqlite", {.checkpoint_pages = std::atoi(argv[2])});
    const auto outcome = store.report().outcome;
    if (outcome != eng::PrefStoreOpen::kOpened && outcome != eng::PrefStoreOpen::kCreated) {
        std::fprintf(stderr, "store not opened: %s\n", store.report().problem.c_str());
        return 3;
    }
    eng::SecurePrefs secure(store, dir / "prefs.key");
    if (secure.locked()) {
        std::fprintf(stderr, "secure prefs locked: %s\n", secure.problem().c_str());
        return 4;
    }
    std::string why;
    const auto start = crash_round::read(store, secure, why);
    if (!start) {
        std::fprintf(stderr, "store inconsistent at start: %s\n", why.c_str());
        return 5;
    }
    for (int n = *start + 1; n < *start + 1'000'000; ++n) {
        tell("saving " + std::to_string(n));
        crash_round::write(store, secure, n);
        if (!store.Save()) return 6;
        tell("saved " + std::to_string(n));
    }
    return 0;
}
