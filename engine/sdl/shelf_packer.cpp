#include "engine/sdl/shelf_packer.hpp"

namespace eng::sdl {

std::optional<ShelfPacker::Spot> ShelfPacker::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& s : shelves_)
        if (s.height >= height && side_ - s.used >= width && (!best || s.height < best->height))
            best = &s;
    // A much taller shelf would waste its height: a new one suits better while there is room.
    const bool room = side_ - bottom_ >= height;
    if (!best || (best->height > height + height / 2 && room)) {
        if (!room) return std::nullopt;
        shelves_.push_back({bottom_, height, 0});
        bottom_ += height;
        best = &shelves_.back();
    }
    const Spot at{best->used, best->y};
    best->used += width;
    return at;
}

void ShelfPacker::clear() {
    shelves_.clear();
    bottom_ = 0;
}

}  // namespace eng::sdl
