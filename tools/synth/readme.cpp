/*
 * Writes the README that goes with the clips: fixed text on format and commands, then a table with
 * one row for each catalogue entry. Names and roles come from the catalogue, while lengths are
 * measured from the rendered samples, so the two lists have to line up by index.
 */
#include "readme.hpp"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace synth {

// An existing README is overwritten. The directory must already exist, since opening the stream
// does not create it; the caller writes the clips first, which makes it.
void write_readme(const std::filesystem::path& dir, const std::vector<Samples>& clips) {
    std::ofstream out(dir / "README.md");
    if (!out) throw std::runtime_error("cannot write " + (dir / "README.md").string());
    out << "# Sounds\n\n"
           "Every clip here is made by the game's own synthesizer (`tools/synth`): 16-bit PCM\n"
           "mono WAV at 22050 Hz. A clip's name is its path here without `.wav`. Menu sounds\n"
           "`menu/menu_NN` and effect sounds `effect/effect_NN` are numbered by the index the\n"
           "game plays them at. One-shots peak at -3 dBFS and are faded at both ends; the music\n"
           "loops sit at -22 dBFS RMS (peaks below -6 dBFS), under the effects, and join end to\n"
           "start without a seam.\n\n"
           "Regenerate (this file too) and check:\n\n"
           "```sh\n"
           "cmake -S tools/synth -B build/synth && cmake --build build/synth\n"
           "build/synth/synth assets/sounds            # writes every clip and this file\n"
           "build/synth/synth --check assets/sounds    # length, peak, RMS and faults of each\n"
           "build/synth/synth --verify assets/sounds   # the files match the generator\n"
           "build/synth/synth_tests                    # the synthesizer's own tests\n"
           "```\n\n"
           "Edit the clips in `tools/synth` (`clips_*.cpp`, `music_*.cpp`; the list and the roles\n"
           "below are in `catalogue.cpp`), never here.\n\n"
           "| clip | seconds | role |\n|---|---|---|\n";
    const auto& entries = catalogue();
    // The loop runs over the catalogue and indexes clips without a check, so clips must have at
    // least as many elements, in the same order.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        char seconds[32];
        // Samples over rate gives seconds: 33075 samples at 22050 Hz print as 1.50.
        std::snprintf(seconds, sizeof seconds, "%.2f",
                      static_cast<double>(clips[i].size()) / kSampleRate);
        out << "| `" << entries[i].name << "` | " << seconds << " | " << entries[i].role << " |\n";
    }
}

}  // namespace synth
