/*
 * Tests the WAV files in a directory against the catalogue in two ways. check_clips reads each
 * file and lets faults_of judge its format, length, levels and ends, with seam_fault for loops,
 * then looks for WAV files that no entry names. verify_clips renders each entry anew and compares
 * it with its file sample by sample. Both turn an exception from reading a file into a fault of
 * that clip, so the remaining clips are still tested, and both return the count of failures.
 */
#include "check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "wav.hpp"

namespace synth {

namespace {

namespace fs = std::filesystem;

fs::path clip_path(const fs::path& dir, const ClipEntry& entry) {
    return dir / (entry.name + ".wav");
}

float rms_of(const Samples& s, std::size_t from, std::size_t count) {
    return rms(
        Samples(s.begin() + static_cast<long>(from), s.begin() + static_cast<long>(from + count)));
}

// A loop joins cleanly when the step from its last sample to its first is no bigger than
// the steps inside it, and neither side of the join falls silent (a fade would leave a gap).
std::string seam_fault(const Samples& s) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    // The 99.9th percentile stands for the largest ordinary step, so a few sharp jumps inside the
    // music cannot excuse a click at the join. A 40-second loop has 881,999 steps, and index
    // 881,117 leaves 881 above it.
    const float usual = steps[steps.size() * 999 / 1000];
    if (std::abs(s.front() - s.back()) > usual) return "click at the loop seam";
    const std::size_t window = samples_for(0.05);
    if (gain_to_db(rms_of(s, s.size() - window, window)) < -45.0f ||
        gain_to_db(rms_of(s, 0, window)) < -45.0f) {
        return "gap at the loop seam";
    }
    return "";
}

std::vector<std::string> faults_of(const ClipEntry& entry, const WavFile& wav) {
    std::vector<std::string> faults;
    if (wav.rate != kSampleRate || wav.channels != 1 || wav.bits != 16) {
        faults.push_back("not 16-bit mono at 22050 Hz");
    }
    const Samples& s = wav.samples;
    // Length is counted at kSampleRate whatever rate the file states: 44,100 samples count as 2
    // seconds.
    const float seconds = static_cast<float>(s.size()) / kSampleRate;
    if (seconds < entry.min_seconds || seconds > entry.max_seconds)
        faults.push_back("length out of range");
    // The checks below read the first and last samples and a slice of 441 samples, so a clip this
    // short stops here, with its length already reported.
    if (s.size() < samples_for(0.03)) return faults;
    const float peak_db = gain_to_db(peak(s));
    const float rms_db = gain_to_db(rms(s));
    if (entry.kind == Kind::effect) {
        if (std::abs(peak_db - kEffectPeakDb) > 0.5f) faults.push_back("peak off its level");
        if (rms_db < -45.0f) faults.push_back("nearly silent");
    } else {
        if (std::abs(rms_db - kMusicRmsDb) > 0.5f) faults.push_back("level off");
        if (peak_db > kMusicPeakMaxDb) faults.push_back("peaks too loud for music");
    }
    // Sound must start at once: a clip is played at the moment of its action.
    if (gain_to_db(peak(Samples(s.begin(), s.begin() + static_cast<long>(samples_for(0.02))))) <
        -40.0f) {
        // The limit of -40 dB is 0.01 of full scale, which has to be reached within the first 441
        // samples.
        faults.push_back("starts with silence");
    }
    if (entry.kind == Kind::effect) {
        // An effect starts from silence and ends in it, so its first and last values are
        // themselves the size of the jump; the end is held to a limit ten times tighter.
        if (std::abs(s.front()) > 0.02f || std::abs(s.back()) > 0.002f)
            faults.push_back("click at an end");
    } else if (const std::string seam = seam_fault(s); !seam.empty()) {
        faults.push_back(seam);
    }
    return faults;
}

void report(int passed, int failed) {
    std::printf("%d passed, %d failed\n", passed, failed);
}

}  // namespace

// The result counts clips with a fault, plus stray files: a clip with three faults adds one, not
// three.
int check_clips(const fs::path& dir) {
    int passed = 0, failed = 0;
    std::uintmax_t total_bytes = 0;
    std::set<fs::path> known;
    std::printf("%-20s %8s %9s %9s  %s\n", "clip", "seconds", "peak dB", "RMS dB", "faults");
    for (const ClipEntry& entry : catalogue()) {
        const fs::path path = clip_path(dir, entry);
        known.insert(path);
        std::vector<std::string> faults;
        WavFile wav;
        try {
            wav = read_wav(path);
            faults = faults_of(entry, wav);
            total_bytes += fs::file_size(path);
        } catch (const std::exception& e) {
            faults.push_back(e.what());
        }
        std::string joined;
        for (const std::string& f : faults) joined += (joined.empty() ? "" : "; ") + f;
        std::printf("%-20s %8.3f %9.2f %9.2f  %s\n", entry.name.c_str(),
                    static_cast<double>(wav.samples.size()) / kSampleRate,
                    static_cast<double>(gain_to_db(peak(wav.samples))),
                    static_cast<double>(gain_to_db(rms(wav.samples))), joined.c_str());
        (faults.empty() ? passed : failed) += 1;
    }
    // A stray file would ship without anyone having made or checked it.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        // Both paths are built from the same dir, so they compare equal without being made
        // canonical.
        if (entry.path().extension() == ".wav" && !known.contains(entry.path())) {
            std::printf("%-20s not in the catalogue\n", fs::relative(entry.path(), dir).c_str());
            ++failed;
        }
    }
    std::printf("total %.2f MB\n", static_cast<double>(total_bytes) / 1e6);
    report(passed, failed);
    return failed;
}

int verify_clips(const fs::path& dir) {
    int passed = 0, failed = 0;
    for (const ClipEntry& entry : catalogue()) {
        const Samples made = render_clip(entry);
        std::string fault;
        try {
            const WavFile wav = read_wav(clip_path(dir, entry));
            if (wav.samples.size() != made.size()) {
                fault = "length differs";
            } else {
                // Two steps of the last bit allow for rounding on another compiler.
                for (std::size_t i = 0; i < made.size() && fault.empty(); ++i) {
                    // Scaling by 32767 puts the file's value on the scale of to_pcm16. The limit
                    // lies between two and three steps, so small float errors do not fail a
                    // difference of two.
                    if (std::abs(wav.samples[i] * 32767.0f - to_pcm16(made[i])) > 2.5f)
                        fault = "samples differ";
                }
            }
        } catch (const std::exception& e) {
            fault = e.what();
        }
        if (!fault.empty())
            std::printf("%s: %s; regenerate with synth %s\n", entry.name.c_str(), fault.c_str(),
                        dir.c_str());
        (fault.empty() ? passed : failed) += 1;
    }
    report(passed, failed);
    return failed;
}

}  // namespace synth
