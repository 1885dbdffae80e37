#pragma once
// The checkout the tests read the game's data from. Defined in one file, so that the
// checkout's path reaches only that file's compile and the rest compile the same anywhere.

#include <filesystem>

namespace game::test {

std::filesystem::path source_dir();

}  // namespace game::test
