/*
 * Turns the SCRAPHEART_SOURCE_DIR macro into the path the tests use.
 */
#include "tests/game/support/source_dir.hpp"

namespace game::test {

std::filesystem::path source_dir() {
    return SCRAPHEART_SOURCE_DIR;
}

}  // namespace game::test
