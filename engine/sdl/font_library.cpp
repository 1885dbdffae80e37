/*
 * Resolves a font request and a character to a face number, and a face number and size to an open
 * SDL_ttf font. The fontconfig match runs once per request and is kept; characters outside its
 * primary face are looked up in a sorted fallback list. Face numbers index faces_, are shared
 * between requests and stay valid for the library's life, as faces are only appended until
 * destruction. Font files are opened on first use.
 */
#include "engine/sdl/font_library.hpp"

#include <strings.h>

#include <string_view>

#include "engine/core/log.hpp"

namespace eng::sdl {

namespace {

const char* string_of(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch) return "";
    return reinterpret_cast<const char*>(value);
}

int int_of(FcPattern* p, const char* object, int fallback) {
    int value = fallback;
    FcPatternGetInteger(p, object, 0, &value);
    return value;
}

bool is_generic(std::string_view family) {
    return family == "sans-serif" || family == "sans" || family == "serif" || family == "monospace";
}

bool has_family(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
    return false;
}

}  // namespace

// The process's configuration, shared by every renderer and loaded once.
FontLibrary::FontLibrary() : config_(FcConfigReference(nullptr)) {
    if (!config_) log_error("fontconfig could not load its configuration; texts are not drawn");
}

FontLibrary::~FontLibrary() {
    // Members would be destroyed only after this body; clearing them here frees patterns and fonts
    // while the configuration is still held.
    families_.clear();
    faces_.clear();
    if (config_) FcConfigDestroy(config_);
}

int FontLibrary::face_of(FcPattern* font, bool bold) {
    const std::string file = string_of(font, FC_FILE);
    if (file.empty()) return -1;
    const int index = int_of(font, FC_INDEX, 0);
    // Bold is synthesised when only a lighter face was found; a missing weight counts as regular.
    // Such a face gets its own entry, as the style is set on the opened font.
    const bool synthetic = bold && int_of(font, FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_BOLD;
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].file == file && faces_[i].index == index &&
            faces_[i].synthetic_bold == synthetic)
            return static_cast<int>(i);
    faces_.push_back({file, index, synthetic, nullptr, 0});
    return static_cast<int>(faces_.size() - 1);
}

FontLibrary::Family& FontLibrary::family(const FontRequest& request) {
    if (auto it = families_.find(request); it != families_.end()) return it->second;
    // Stored before matching, so a failed lookup is kept with primary -1 and not repeated. Map
    // references survive later insertions, so the returned one stays usable.
    Family& f = families_[request];
    if (!config_) return f;
    const std::string family = request.family.empty() ? "sans-serif" : request.family;
    f.request.reset(FcPatternCreate());
    FcPatternAddString(f.request.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.c_str()));
    // A named family that is not installed gives way to the system's sans-serif face.
    if (!is_generic(family))
        FcPatternAddString(f.request.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(f.request.get(), FC_WEIGHT,
                        request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    if (!request.language.empty())
        FcPatternAddString(f.request.get(), FC_LANG,
                           reinterpret_cast<const FcChar8*>(request.language.c_str()));
    // fontconfig expects both substitutions before a match or a sort; face_for later sorts with
    // this same pattern.
    FcConfigSubstitute(config_, f.request.get(), FcMatchPattern);
    FcDefaultSubstitute(f.request.get());
    FcResult result;
    f.matched.reset(FcFontMatch(config_, f.request.get(), &result));
    if (!f.matched) {
        log_once("font:" + family, "no font found for " + family + "; its texts are not drawn");
        return f;
    }
    f.primary = face_of(f.matched.get(), request.bold);
    FcPatternGetCharSet(f.matched.get(), FC_CHARSET, 0, &f.primary_chars);
    // FcFontMatch returns the nearest font even for an unknown name, so only comparing names
    // reveals a replacement.
    if (!is_generic(family) && !has_family(f.matched.get(), family))
        log_once("font:" + family, "font " + family + " is not installed; drawing with " +
                                       string_of(f.matched.get(), FC_FAMILY));
    return f;
}

int FontLibrary::face_for(const FontRequest& request, char32_t code_point) {
    Family& f = family(request);
    if (f.primary < 0) return -1;
    // With no character set known, the primary face is taken to cover everything.
    if (!f.primary_chars || FcCharSetHasChar(f.primary_chars, code_point)) return f.primary;
    if (auto it = f.by_char.find(code_point); it != f.by_char.end()) return it->second;
    if (!f.fallbacks) {
        FcResult result;
        f.fallbacks.reset(FcFontSort(config_, f.request.get(), FcTrue, nullptr, &result));
    }
    int face = f.primary;  // nothing has it: the primary face's missing-glyph box
    for (int i = 0; f.fallbacks && i < f.fallbacks->nfont; ++i) {
        FcPattern* font = f.fallbacks->fonts[i];
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, code_point)) {
            const int found = face_of(font, request.bold);
            if (found >= 0) {
                face = found;
                break;
            }
        }
    }
    // A miss is stored too, so the list is not walked again for that character.
    f.by_char.emplace(code_point, face);
    return face;
}

// Each face has one open font that is resized in place, so a pointer from an earlier call changes
// size when the face is asked for at another. `face` must come from face_for and not be -1, as it
// is not checked.
TTF_Font* FontLibrary::font(int face, int pixels) {
    Face& f = faces_[face];
    if (!f.font) {
        if (f.pixels < 0) return nullptr;
        f.font.reset(TTF_OpenFontIndex(f.file.c_str(), pixels, f.index));
        if (!f.font) {
            log_once("font-open:" + f.file, "font " + f.file + " not opened: " + TTF_GetError());
            // Marks the file as failed, so later calls return null without trying it again.
            f.pixels = -1;
            return nullptr;
        }
        if (f.synthetic_bold) TTF_SetFontStyle(f.font.get(), TTF_STYLE_BOLD);
        f.pixels = pixels;
    }
    if (f.pixels != pixels && TTF_SetFontSize(f.font.get(), pixels) == 0) f.pixels = pixels;
    return f.font.get();
}

}  // namespace eng::sdl
