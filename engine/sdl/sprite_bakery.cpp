/*
 * Tells which sprite looks have lasted long enough to bake, and stores the baked textures.
 * begin_frame advances the frame number that held compares against, so it has to run once a frame
 * before the lookups. add moves a look from the seen map into the texture cache.
 */
#include "engine/sdl/sprite_bakery.hpp"

#include <functional>

namespace eng::sdl {

namespace {
constexpr size_t baked_budget = size_t{64} << 20;
constexpr size_t max_baked = 2048;
}  // namespace

size_t SpriteBakery::LookHash::operator()(const Look& l) const {
    size_t h = std::hash<std::string>()(l.picture);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    // The height goes through uint32_t so that a negative value could not sign-extend over the
    // width's bits.
    mix(static_cast<size_t>(l.width) << 32 | static_cast<uint32_t>(l.height));
    mix(l.tint);
    mix(static_cast<size_t>(l.flip_x) | static_cast<size_t>(l.flip_y) << 1 |
        static_cast<size_t>(l.fill_clockwise) << 2 | static_cast<size_t>(l.fill) << 3 |
        static_cast<size_t>(l.fill_origin) << 6);
    mix(std::hash<float>()(l.rotation));
    mix(std::hash<float>()(l.fill_amount));
    mix(std::hash<float>()(l.offset_x) ^ std::hash<float>()(l.offset_y) << 1);
    return h;
}

SpriteBakery::SpriteBakery(RenderStats& stats) : stats_(stats), baked_(baked_budget, max_baked) {}

void SpriteBakery::begin_frame() {
    ++frame_;
    // Looks not asked for since the last frame are forgotten, so this stays as small as
    // the set of unbaked sprites on screen.
    std::erase_if(seen_, [this](const auto& entry) { return entry.second < frame_ - 1; });
}

bool SpriteBakery::held(const Look& look) {
    auto [it, added] = seen_.try_emplace(look, frame_);
    // A look first asked for in frame 7 gives false, in frame 8 true; a second request within
    // frame 8 gives false, as the entry already holds 8.
    const bool last_frame = !added && it->second == frame_ - 1;
    it->second = frame_;
    return last_frame;
}

const CachedTexture& SpriteBakery::add(const Look& look, CachedTexture baked) {
    ++stats_.sprite_bakes;
    seen_.erase(look);
    return baked_.insert(look, std::move(baked));
}

void SpriteBakery::clear() {
    seen_.clear();
    baked_.clear();
}

}  // namespace eng::sdl
