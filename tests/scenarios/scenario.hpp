#pragma once
// Plays one scenario file (tests/scenarios/README.md) through an in-process console, as
// `scrapheart --console` would answer it, and checks each answer.

#include <filesystem>
#include <string>

namespace eng::scenario {

/// Where the runner finds game data.
struct DataRoots {
    std::filesystem::path game;  ///< holds data/ and assets/: the game's own
    std::filesystem::path test;  ///< the test data (its own scenes/ and assets/)
};

/// Empty when every expectation holds; otherwise a report of the first that did not.
std::string run_scenario(const std::filesystem::path& file, const DataRoots& roots);

}  // namespace eng::scenario
