/*
 * Copies the bound image's fill amount on enabling and then every frame, so the gauge does not
 * wait for its first Update; with either image missing nothing changes.
 */
#include "game/ui/fill_bind.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"

namespace game {

ENG_DESCRIBE(fill_bind, eng::Component) {
    t.field("bind_image", &fill_bind::bind_image);
    t.field("self_image", &fill_bind::self_image);
}

void fill_bind::Awake() {
    self_image = GetComponent<eng::Image>();
}

void fill_bind::OnEnable() {
    refresh();
}

void fill_bind::Update() {
    refresh();
}

void fill_bind::refresh() {
    if (bind_image && self_image) self_image->fillAmount = bind_image->fillAmount;
}

}  // namespace game
