/*
 * Turns a draw command's text into a cached texture. A lookup key is built from the values that
 * shape the pixels; on a miss the text is decoded into coloured characters, each is given a font
 * face, and the lines are broken and rasterised run by run. The runs are then composited onto one
 * transparent ARGB8888 surface, which becomes a texture on an atlas page or of its own. Fonts are
 * shared between calls, so any state set on one must be put back before its next use.
 */
#include "engine/sdl/text_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/sdl/rich_text.hpp"
#include "engine/sdl/sdl_color.hpp"
#include "engine/sdl/text_layout.hpp"
#include "engine/sdl/utf8.hpp"

namespace eng::sdl {

namespace {

// Bytes are charged only for textures an entry owns, at four per pixel: a 1024 x 256 block costs 1
// MiB of these 64. Blocks on atlas pages count as zero, so for them the entry count is the limit
// that bites.
constexpr size_t text_budget = size_t{64} << 20;
constexpr size_t max_texts = 4096;
// Longest side of a block in pixels; whatever lies beyond it is cut off by the clipping in
// composite.
constexpr int max_block = 4096;

/// Straight-alpha "over" of an ARGB8888 `src` onto `dst` at (x, y): SDL's own blend darkens
/// edges drawn onto transparent pixels, and lines may overlap when their spacing is tight.
void composite(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    // Clips to the part of `src` that lies inside `dst`. With x = -3 the loop starts at column 0
    // and reads source column 3, so neither surface is indexed out of range.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
    for (int row = y0; row < y1; ++row) {
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + row * dst->pitch);
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                        (row - y) * src->pitch);
        for (int col = x0; col < x1; ++col) {
            const Uint32 sp = s[col - x], dp = d[col];
            const float sa = static_cast<float>(sp >> 24) / 255.f;
            // Besides saving work, this keeps `oa` above zero for the division below.
            if (sa <= 0) continue;
            const float da = static_cast<float>(dp >> 24) / 255.f * (1 - sa);
            const float oa = sa + da;
            auto channel = [&](int shift) {
                const float sc = static_cast<float>((sp >> shift) & 0xFF);
                const float dc = static_cast<float>((dp >> shift) & 0xFF);
                // Weighting by alpha and dividing by the total keeps colours undimmed on
                // transparent ground: with da = 0 the result is exactly `sc`. White at alpha 51
                // over opaque black gives 255 * 0.2 / 1 = 51.
                return static_cast<Uint32>(std::lround((sc * sa + dc * da) / oa)) << shift;
            };
            d[col] = (static_cast<Uint32>(std::lround(oa * 255)) << 24) | channel(16) | channel(8) |
                     channel(0);
        }
    }
}

struct RenderedRun {
    Surface surface;
    Surface ring;  ///< the run's outline, `outline` pixels wider on every side; may be null
    int face;
};

// Takes ownership and gives back the same pixels as ARGB8888, the only layout composite can read
// as 32-bit words. Null stays null, and a failed conversion also yields null.
Surface argb(Surface s) {
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return s;
}

uint32_t rgba_of(Color c) {
    return static_cast<uint32_t>(to_byte(c.r)) << 24 | static_cast<uint32_t>(to_byte(c.g)) << 16 |
           static_cast<uint32_t>(to_byte(c.b)) << 8 | to_byte(c.a);
}

}  // namespace

// Folds the key's fields one after another into one value. Equality compares every field by
// itself, so a field left out here would only cost collisions, while one left out of Key would let
// different texts share a texture.
size_t TextRenderer::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(k.font));
    mix(std::hash<std::string>()(k.language));
    mix(static_cast<size_t>(k.pixels));
    // Two flags in separate bits: bold alone is 1, rich alone 2, both 3.
    mix(static_cast<size_t>(k.bold) | static_cast<size_t>(k.rich) << 1);
    mix(k.rgb);
    mix(static_cast<size_t>(k.wrap_width));
    mix(static_cast<size_t>(k.column));
    mix(std::hash<float>()(k.line_spacing));
    mix(k.outline_rgba);
    mix(static_cast<size_t>(k.outline_pixels));
    return h;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, RenderStats& stats, TextureAtlas* atlas)
    : renderer_(renderer), stats_(stats), atlas_(atlas), cache_(text_budget, max_texts) {}

// The reference points into the cache, where a later call may evict the entry, so use it before
// asking for another text.
const CachedTexture& TextRenderer::get(const DrawText& text) {
    // Fonts are opened at whole pixel sizes, so 15.6 and 16.2 both become 16 and can share an
    // entry; a tiny size still gives 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(text.font_size)));
    // A transparent or zero-width outline counts as none, while a visible one never rounds away: a
    // width of 0.2 becomes 1.
    const int outline = text.outline.a > 0 && text.outline_width > 0
                            ? std::max(1, static_cast<int>(std::lround(text.outline_width)))
                            : 0;
    // Without an outline its colour is keyed as 0, so texts that differ only in an unused outline
    // colour share one entry.
    const Key key{text.text,
                  text.font,
                  text.language,
                  pixels,
                  text.bold,
                  text.rich,
                  static_cast<uint32_t>(to_byte(text.color.r) << 16 | to_byte(text.color.g) << 8 |
                                        to_byte(text.color.b)),
                  text.wrap ? static_cast<int>(std::lround(text.box.w)) : -1,
                  align_column(text.align),
                  text.line_spacing,
                  outline ? rgba_of(text.outline) : 0,
                  outline};
    if (const CachedTexture* hit = cache_.find(key)) return *hit;
    ++stats_.text_renders;
    // Stays empty when nothing could be rendered, and is cached all the same.
    CachedTexture made;
    if (Surface block = render(text, pixels, outline))
        made = to_cached_texture(renderer_, atlas_, *block);
    return cache_.insert(key, std::move(made));
}

Surface TextRenderer::render(const DrawText& text, int pixels, int outline) {
    const FontRequest request{text.font, text.bold, text.language};
    // Alpha is fixed at 1 because the key leaves the text's alpha out; baking it in would hand one
    // text's fade to another.
    const Color base{text.color.r, text.color.g, text.color.b, 1};
    const auto spans =
        text.rich ? parse_rich_text(text.text, base) : std::vector<TextSpan>{{text.text, base}};

    std::vector<StyledChar> chars;
    std::set<int> faces;
    for (const TextSpan& span : spans)
        for (char32_t cp : utf8_decode(span.text)) {
            // Dropping carriage returns makes CRLF text break like LF text.
            if (cp == U'\r') continue;
            const int face = fonts_.face_for(request, cp);
            // One character without a usable face gives up the whole block rather than leaving a
            // gap in it.
            if (face < 0 || !fonts_.font(face, pixels)) return nullptr;
            // A newline draws nothing, so its face must not affect the line height. Text made only
            // of newlines ends with no faces and yields no block.
            if (cp != U'\n') faces.insert(face);
            chars.push_back({cp, face, span.color});
        }
    if (faces.empty()) return nullptr;

    const MeasureText measure = [&](int face, std::string_view piece) {
        int w = 0, h = 0;
        TTF_SizeUTF8(fonts_.font(face, pixels), std::string(piece).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    const auto lines =
        break_lines(chars, measure, text.wrap ? std::optional<float>(text.box.w) : std::nullopt);

    // One baseline grid for the whole block, tall enough for every face in it.
    int ascent = 0, descent = 0, skip = 0;
    // Descents are negative, hence the minimum. Faces with 12/-4 and 15/-3 give an ascent of 15
    // and a descent of -4, enough room for both.
    for (int face : faces) {
        TTF_Font* f = fonts_.font(face, pixels);
        ascent = std::max(ascent, TTF_FontAscent(f));
        descent = std::min(descent, TTF_FontDescent(f));
        skip = std::max(skip, TTF_FontLineSkip(f));
    }
    // A line skip of 20 at spacing 1.2 gives 24 pixels between baselines; the floor of 1 keeps
    // lines moving downward even at zero or negative spacing.
    const int step = std::max(1, static_cast<int>(std::lround(skip * text.line_spacing)));

    const SDL_Color outline_color = to_sdl(text.outline);
    std::vector<std::vector<RenderedRun>> rendered(lines.size());
    std::vector<int> widths(lines.size(), 0);
    for (size_t i = 0; i < lines.size(); ++i)
        for (const LayoutRun& run : lines[i].runs) {
            TTF_Font* font = fonts_.font(run.face, pixels);
            Surface s =
                argb(Surface(TTF_RenderUTF8_Blended(font, run.text.c_str(), to_sdl(run.color))));
            if (!s) continue;
            Surface ring;
            const SDL_Color glyphs = to_sdl(run.color);
            // A run in the outline's own colour would only grow heavier: it is left bare.
            if (outline > 0 && (glyphs.r != outline_color.r || glyphs.g != outline_color.g ||
                                glyphs.b != outline_color.b)) {
                // The font is shared: its outline is set only for this one rasterisation.
                TTF_SetFontOutline(font, outline);
                ring = argb(Surface(TTF_RenderUTF8_Blended(font, run.text.c_str(), outline_color)));
                // Without this reset, the next run rasterised with the font would get outlined
                // glyphs as its fill.
                TTF_SetFontOutline(font, 0);
            }
            // Only the fill's width counts; the outline's margin is added once for the whole
            // block. This must come before the surface is moved away.
            widths[i] += s->w;
            rendered[i].push_back({std::move(s), std::move(ring), run.face});
        }

    // Three lines at step 24, ascent 15, descent -4 and outline 2 need 2 * 24 + 15 + 4 + 4 = 71
    // rows. Both sizes rely on there being at least one line.
    const int width =
        std::min(max_block, *std::max_element(widths.begin(), widths.end()) + 2 * outline);
    const int height = std::min(
        max_block, static_cast<int>(lines.size() - 1) * step + ascent - descent + 2 * outline);
    if (width <= 0 || height <= 0) return nullptr;
    Surface block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    // composite reads the destination's alpha, so the block has to start fully transparent.
    SDL_FillRect(block.get(), nullptr, 0);
    const int column = align_column(text.align);
    // Every ring first, so that no ring of a run lies over the glyphs of its neighbour.
    for (const bool rings : {true, false}) {
        if (rings && outline == 0) continue;
        for (size_t i = 0; i < rendered.size(); ++i) {
            const int inner = width - 2 * outline;
            int x = outline + (column == 0   ? 0
                               : column == 1 ? (inner - widths[i]) / 2
                                             : inner - widths[i]);
            const int baseline = static_cast<int>(i) * step + ascent + outline;
            for (const RenderedRun& run : rendered[i]) {
                // Lines up faces of different heights on the baseline: with a block ascent of 15,
                // a run whose face has 12 starts 3 pixels lower.
                const int top = baseline - TTF_FontAscent(fonts_.font(run.face, pixels));
                if (!rings)
                    composite(block.get(), run.surface.get(), x, top);
                else if (run.ring)
                    composite(block.get(), run.ring.get(), x - outline, top - outline);
                // Both passes advance by the fill's width, even for a run without a ring, so each
                // ring lands around its own glyphs.
                x += run.surface->w;
            }
        }
    }
    return block;
}

}  // namespace eng::sdl
