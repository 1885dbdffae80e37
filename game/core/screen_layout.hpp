#pragma once
// How the main screen fits the device's shape.

namespace game {

/// How far above the hero the camera sits, by the width-to-height ratio: narrower screens
/// look further up. Compared in single precision, as the ratio is kept.
float camera_offset(float width_to_height);

/// Tall or very wide screens, whose HUD buttons move: height / width > 1 or width / height
/// >= 2, in integer division.
bool is_tall_screen(int width, int height);

}  // namespace game
