#pragma once
// Writing to the parts of a screen row by the objects a table holds: a row whose object is
// not set in the scene is simply not drawn.

#include <string>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game::parts {

inline void shown(const eng::Ref<eng::Object>& object, bool on) {
    if (object) object->SetActive(on);
}

inline void text(const eng::Ref<eng::Object>& object, std::string value) {
    if (!object) return;
    if (auto* t = object->GetComponent<eng::Text>()) t->text = std::move(value);
}

/// A filled image's share, held to 0..1.
inline void fill(const eng::Ref<eng::Object>& object, float share) {
    if (!object) return;
    if (auto* image = object->GetComponent<eng::Image>())
        image->fillAmount = share < 0 ? 0 : (share > 1 ? 1 : share);
}

/// The picture of an interface image or of a sprite in the world.
inline void picture(const eng::Ref<eng::Object>& object, const eng::Sprite& sprite) {
    if (!object) return;
    if (auto* image = object->GetComponent<eng::Image>()) image->sprite = sprite;
    if (auto* drawn = object->GetComponent<eng::SpriteRenderer>()) drawn->sprite = sprite;
}

}  // namespace game::parts
