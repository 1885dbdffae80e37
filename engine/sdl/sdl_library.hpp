#pragma once
// RAII guards for the SDL libraries: each starts one library (or SDL subsystem) and stops it
// when it goes, so a backend releases them in the reverse order it took them.

#include <SDL.h>

#include <stdexcept>

namespace eng::sdl {

struct InitError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// SDL subsystems (SDL_INIT_VIDEO …); SDL counts them, so guards may overlap.
class Subsystems {
public:
    explicit Subsystems(Uint32 flags);
    ~Subsystems();
    Subsystems(const Subsystems&) = delete;
    Subsystems& operator=(const Subsystems&) = delete;

private:
    Uint32 flags_;
};

/// SDL_ttf (counted as well).
class TtfLibrary {
public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
};

}  // namespace eng::sdl
