#pragma once
// Places rectangles on a square in rows ("shelves") filled left to right: fast, and tight
// enough for entries of like heights such as icons and lines of text. Space is given back
// only all at once.

#include <optional>
#include <vector>

namespace eng::sdl {

class ShelfPacker {
public:
    struct Spot {
        int x, y;
    };

    explicit ShelfPacker(int side) : side_(side) {}

    /// The top left of a free `width` x `height` rectangle, now taken; none when no room.
    std::optional<Spot> place(int width, int height);
    /// Gives back every rectangle.
    void clear();

private:
    struct Shelf {
        int y, height, used;
    };

    int side_;
    int bottom_ = 0;  ///< where the next shelf starts
    std::vector<Shelf> shelves_;
};

}  // namespace eng::sdl
