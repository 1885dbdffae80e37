/*
 * Starts SDL subsystems and SDL_ttf in constructors and stops them in destructors; a failed start
 * throws InitError, and its destructor then never runs.
 */
#include "engine/sdl/sdl_library.hpp"

#include <SDL_ttf.h>

#include <string>

namespace eng::sdl {

Subsystems::Subsystems(Uint32 flags) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) throw InitError(SDL_GetError());
}

Subsystems::~Subsystems() {
    SDL_QuitSubSystem(flags_);
}

TtfLibrary::TtfLibrary() {
    if (TTF_Init() != 0) throw InitError(std::string("SDL_ttf: ") + TTF_GetError());
}

TtfLibrary::~TtfLibrary() {
    TTF_Quit();
}

}  // namespace eng::sdl
