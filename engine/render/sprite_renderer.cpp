/*
 * Gives SpriteRenderer's fields the names by which reflection finds them; after a string here
 * changes, scene files that use the old name no longer match.
 */
#include "engine/render/sprite_renderer.hpp"

namespace eng {

ENG_DESCRIBE(SpriteRenderer, Component) {
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("flipY", &SpriteRenderer::flipY);
    t.field("sortingLayer", &SpriteRenderer::sortingLayer);
    t.field("sortingOrder", &SpriteRenderer::sortingOrder);
    t.field("pivot", &SpriteRenderer::pivot);
    t.field("rotation", &SpriteRenderer::rotation);
}

}  // namespace eng
