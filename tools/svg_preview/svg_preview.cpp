// Rasterises SVG pictures the way the game does (SDL2_image) and writes one PNG contact
// sheet, so art can be checked exactly as it will be drawn.
//   svg_preview OUT.png HEIGHT FILE.svg [FILE.svg ...]
// Each picture is scaled to HEIGHT pixels tall and laid out left to right, wrapping at
// 2400 pixels, on a checkerboard that shows transparency.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

SDL_Surface* load_sized(const char* file, int height) {
    SDL_RWops* probe = SDL_RWFromFile(file, "rb");
    if (!probe) return nullptr;
    SDL_Surface* natural = IMG_LoadSVG_RW(probe);
    SDL_RWclose(probe);
    if (!natural) return nullptr;
    const int width = std::max(1, natural->w * height / std::max(1, natural->h));
    SDL_FreeSurface(natural);
    SDL_RWops* rw = SDL_RWFromFile(file, "rb");
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return sized;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: svg_preview OUT.png HEIGHT FILE.svg...\n");
        return 2;
    }
    const int height = std::atoi(argv[2]);
    const int max_width = 2400, pad = 8;
    std::vector<SDL_Surface*> pictures;
    for (int i = 3; i < argc; ++i) {
        SDL_Surface* s = load_sized(argv[i], height);
        if (!s) std::fprintf(stderr, "svg_preview: cannot read %s: %s\n", argv[i], IMG_GetError());
        pictures.push_back(s);
    }
    int x = pad, y = pad, sheet_w = 0;
    std::vector<SDL_Rect> places;
    for (SDL_Surface* s : pictures) {
        const int w = s ? s->w : height;
        if (x + w + pad > max_width && x > pad) {
            x = pad;
            y += height + pad;
        }
        places.push_back({x, y, w, height});
        x += w + pad;
        sheet_w = std::max(sheet_w, x);
    }
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, sheet_w, y + height + pad, 32, SDL_PIXELFORMAT_RGBA32);
    for (int cy = 0; cy < sheet->h; cy += 16)
        for (int cx = 0; cx < sheet->w; cx += 16) {
            SDL_Rect cell{cx, cy, 16, 16};
            const bool dark = ((cx + cy) / 16) % 2 != 0;
            SDL_FillRect(
                sheet, &cell,
                SDL_MapRGB(sheet->format, dark ? 200 : 230, dark ? 200 : 230, dark ? 200 : 230));
        }
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i]) {
            SDL_FillRect(sheet, &places[i], SDL_MapRGB(sheet->format, 255, 0, 255));
            continue;
        }
        SDL_BlitSurface(pictures[i], nullptr, sheet, &places[i]);
        SDL_FreeSurface(pictures[i]);
    }
    const int rc = IMG_SavePNG(sheet, argv[1]);
    SDL_FreeSurface(sheet);
    return rc == 0 ? 0 : 1;
}
