#pragma once
// SVG pictures rasterised at their own shape, kept for the worker jobs that make other
// rasters from them: a size step is a copy of one, and a size drawn off the picture's shape
// (a squash, a bar stretched to its slot) is one scaled, so that a picture whose shape
// keeps changing is rasterised once per size step instead of once per size. Shared by the
// workers; the least recently used go first beyond a byte budget.

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <utility>

namespace eng::sdl {

class SvgShapes {
public:
    using Shape = std::shared_ptr<const SDL_Surface>;

    explicit SvgShapes(size_t budget_bytes) : budget_(budget_bytes) {}

    /// `file` rasterised `width` pixels wide, made by `make` (ARGB8888, or null when it
    /// cannot be read) when not kept. `make` runs outside the lock, so two workers may make
    /// the same one at once; the first kept wins.
    Shape get(const std::filesystem::path& file, int width,
              const std::function<SDL_Surface*()>& make);
    void clear();

private:
    struct Entry {
        std::filesystem::path file;
        int width;
        Shape shape;
    };
    /// Under the lock: the entry for `file` at `width`, now the most recent; null if none.
    Shape find(const std::filesystem::path& file, int width);

    std::mutex mutex_;
    size_t budget_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  ///< most recent first
};

}  // namespace eng::sdl
