/*
 * Closes the splash when its animation reaches its end: entering the animator state leads to
 * AnimationEnd, which switches off the parent object. Awake hides the first child if it carries an
 * Image.
 */
#include "game/field/logo_end.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"

namespace game {

ENG_DESCRIBE(LogoEnd, eng::StateBehaviour) {
    t.op("AnimationEnd", &LogoEnd::AnimationEnd);
}

void LogoEnd::Awake() {
    if (object().children().empty()) return;
    eng::Object& first = *object().children().front();
    if (first.GetComponent<eng::Image>()) first.SetActive(false);
}

void LogoEnd::AnimationEnd() {
    if (eng::Object* splash = object().parent()) splash->SetActive(false);
}

void LogoEnd::OnStateEnter(eng::Animator& animator) {
    // AnimationEnd works on its own object's parent, so the call goes to the LogoEnd on the
    // animator's object.
    if (auto* own = animator.GetComponent<LogoEnd>())
        own->AnimationEnd();
    else
        eng::log_error("{}: the splash ends, but no LogoEnd is there to close it",
                       animator.object().path());
}

}  // namespace game
