/*
 * Fades its own object to full alpha and back to none with two chained tweens, the second started
 * by the first one's completion. tween_ holds the id of the running half and returns to 0 at the
 * end, which playing reads.
 */
#include "game/ui/travel_fade.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas_group.hpp"

namespace game {

ENG_DESCRIBE(travel_fade, eng::Component) {
    t.field("darken", &travel_fade::darken);
    t.field("lift", &travel_fade::lift);
    t.op("Play", &travel_fade::Play);
    t.op("playing", &travel_fade::playing);
}

void travel_fade::Play() {
    eng::Tweens& tweens = scene().tweens();
    // Without this the fades of an earlier dip would go on writing the same alpha beside the new
    // one.
    tweens.cancel(object());
    object().SetActive(true);
    if (auto* group = object().GetComponent<eng::CanvasGroup>()) group->alpha = 0;
    eng::TweenSettings dark{.ease = eng::Ease::Linear, .unscaled = true, .on_complete = [this] {
                                eng::TweenSettings clear{.ease = eng::Ease::OutQuad,
                                                         .unscaled = true,
                                                         .on_complete = [this] {
                                                             // playing asks for both a non-zero id and an active
                                                             // object, so it is also false when something else
                                                             // switches the object off midway.
                                                             tween_ = 0;
                                                             object().SetActive(false);
                                                         }};
                                tween_ = scene().tweens().fade(object(), 0, lift, clear);
                            }};
    tween_ = tweens.fade(object(), 1, darken, dark);
}

bool travel_fade::playing() const {
    return tween_ != 0 && object().active_self();
}

}  // namespace game
