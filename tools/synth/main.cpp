// synth: makes every sound of the game, or checks the ones already made.
//
//   synth DIR            write every clip (and README.md) under DIR
//   synth --check DIR    print each clip's length, peak and RMS, and its faults
//   synth --verify DIR   compare the files under DIR with what the generator makes

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "catalogue.hpp"
#include "check.hpp"
#include "readme.hpp"
#include "wav.hpp"

namespace {

namespace fs = std::filesystem;

int write_all(const fs::path& dir) {
    std::vector<synth::Samples> made;
    for (const synth::ClipEntry& entry : synth::catalogue()) {
        made.push_back(synth::render_clip(entry));
        const fs::path path = dir / (entry.name + ".wav");
        fs::create_directories(path.parent_path());
        synth::write_wav(path, made.back());
        std::printf("%-20s %7.2f s\n", entry.name.c_str(),
                    static_cast<double>(made.back().size()) / synth::kSampleRate);
    }
    synth::write_readme(dir, made);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: synth DIR | synth --check DIR | synth --verify DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2) return write_all(argv[1]);
        if (argc == 3 && std::string_view(argv[1]) == "--check")
            return synth::check_clips(argv[2]) == 0 ? 0 : 1;
        if (argc == 3 && std::string_view(argv[1]) == "--verify")
            return synth::verify_clips(argv[2]) == 0 ? 0 : 1;
        return usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "synth: %s\n", e.what());
        return 1;
    }
}
