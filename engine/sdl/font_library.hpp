#pragma once
// Fonts found through fontconfig. A request (family, weight, language) names a primary
// face; a character the primary face lacks is drawn by the first face in fontconfig's
// preference order that has it (Latin in the game's font, Chinese from a CJK font), chosen
// once per character. The language picks the regional forms of Han characters.

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

struct FontRequest {
    std::string family;  ///< fontconfig family or generic name ("sans-serif")
    bool bold = false;
    std::string language;  ///< "zh-cn", "zh-tw", … or empty
    friend auto operator<=>(const FontRequest&, const FontRequest&) = default;
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face that draws `code_point` for `request`; -1 when no font is found at all.
    int face_for(const FontRequest& request, char32_t code_point);
    /// Face `face` at `pixels` (em size); null when its file cannot be opened (logged once).
    TTF_Font* font(int face, int pixels);

private:
    template <class T, void (*Free)(T*)>
    using Fc = std::unique_ptr<T, Deleter<T, Free>>;
    using Pattern = Fc<FcPattern, FcPatternDestroy>;
    using FontSet = Fc<FcFontSet, FcFontSetDestroy>;

    struct Face {
        std::string file;
        int index = 0;
        bool synthetic_bold = false;
        Font font;
        int pixels = 0;
    };
    struct Family {
        Pattern request;
        int primary = -1;
        FcCharSet* primary_chars = nullptr;  ///< owned by `matched`
        Pattern matched;
        FontSet fallbacks;  ///< sorted on first need
        std::unordered_map<char32_t, int> by_char;
    };

    Family& family(const FontRequest& request);
    int face_of(FcPattern* font, bool bold);

    FcConfig* config_;
    std::map<FontRequest, Family> families_;
    std::vector<Face> faces_;
};

}  // namespace eng::sdl
