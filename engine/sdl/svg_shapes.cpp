/*
 * Keeps rasterised surfaces in a list ordered by use and hands them out as shared pointers. get
 * looks up under the lock, rasterises without it, then locks again to insert and to drop old
 * entries from the back. A dropped surface lives on while a caller still holds it.
 */
#include "engine/sdl/svg_shapes.hpp"

#include <algorithm>

namespace eng::sdl {

namespace {

size_t bytes_of(const SDL_Surface& s) {
    return static_cast<size_t>(s.pitch) * static_cast<size_t>(s.h);
}

}  // namespace

SvgShapes::Shape SvgShapes::find(const std::filesystem::path& file, int width) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.width == width && e.file == file;
    });
    if (it == entries_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it);
    return it->shape;
}

SvgShapes::Shape SvgShapes::get(const std::filesystem::path& file, int width,
                                const std::function<SDL_Surface*()>& make) {
    {
        const std::lock_guard lock(mutex_);
        if (Shape kept = find(file, width)) return kept;
    }
    SDL_Surface* made = make();
    if (!made) return nullptr;
    Shape shape(made, SDL_FreeSurface);
    const std::lock_guard lock(mutex_);
    // Another thread may have inserted the same key meanwhile; returning its entry keeps keys
    // unique, and the surface made here is freed with `shape`.
    if (Shape kept = find(file, width)) return kept;
    entries_.push_front({file, width, shape});
    bytes_ += bytes_of(*made);
    // The newest stays even when over budget: its job is about to use it.
    while (bytes_ > budget_ && entries_.size() > 1) {
        // Subtracted before pop_back, which may free the surface.
        bytes_ -= bytes_of(*entries_.back().shape);
        entries_.pop_back();
    }
    return shape;
}

void SvgShapes::clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
    bytes_ = 0;
}

}  // namespace eng::sdl
