#pragma once
// The family every text is drawn with unless it names its own: data/config/fonts.json,
//
//   {"family": "Comfortaa"}
//
// a fontconfig family. Characters it lacks (Chinese) and a family that is not installed fall
// back to the system's faces, so a missing file or family only changes the look.

#include <filesystem>
#include <string>

namespace eng {

/// The family of `data_root`/config/fonts.json; empty (the system's default) when the file
/// is missing, and logged when it is unreadable.
std::string read_typeface(const std::filesystem::path& data_root);

}  // namespace eng
