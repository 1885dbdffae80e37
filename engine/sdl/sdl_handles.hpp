/*
 * Ties each kind of SDL, SDL_ttf and SDL_mixer object to its own release function at compile time,
 * giving move-only handles that must be destroyed before the library that made the object is shut
 * down.
 */
#pragma once
// Owning handles for SDL objects, so that every early return releases what it made.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace eng::sdl {

template <class T, void (*Free)(T*)>
struct Deleter {
    // unique_ptr skips a null pointer by itself; the check covers a direct call of the deleter.
    void operator()(T* p) const {
        if (p) Free(p);
    }
};

using Window = std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>>;
using Renderer = std::unique_ptr<SDL_Renderer, Deleter<SDL_Renderer, SDL_DestroyRenderer>>;
using Texture = std::unique_ptr<SDL_Texture, Deleter<SDL_Texture, SDL_DestroyTexture>>;
using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_Surface, SDL_FreeSurface>>;
using Font = std::unique_ptr<TTF_Font, Deleter<TTF_Font, TTF_CloseFont>>;
using Chunk = std::unique_ptr<Mix_Chunk, Deleter<Mix_Chunk, Mix_FreeChunk>>;
using Music = std::unique_ptr<Mix_Music, Deleter<Mix_Music, Mix_FreeMusic>>;
using Controller =
    std::unique_ptr<SDL_GameController, Deleter<SDL_GameController, SDL_GameControllerClose>>;

}  // namespace eng::sdl
