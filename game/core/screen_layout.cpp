/*
 * Maps the screen's shape to a camera offset and a yes-or-no layout choice through fixed
 * thresholds.
 */
#include "game/core/screen_layout.hpp"

namespace game {

float camera_offset(float width_to_height) {
    if (width_to_height < 1.4f) return 0.32f;
    if (width_to_height <= 1.61f) return 0.28f;
    return 0.18f;
}

bool is_tall_screen(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // 1080 by 1920 divides to 1 and is not tall; 1080 by 2160 divides to 2 and is.
    return height / width > 1 || width / height >= 2;
}

}  // namespace game
