#pragma once
// assets/sounds/README.md, written with the clips so that it always lists what is there.

#include <filesystem>
#include <vector>

#include "buffer.hpp"
#include "catalogue.hpp"

namespace synth {

/// `clips[i]` is the finished clip of catalogue()[i].
void write_readme(const std::filesystem::path& dir, const std::vector<Samples>& clips);

}  // namespace synth
