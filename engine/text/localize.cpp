/*
 * Writes a term's translation into the Text on the same object, then tells the
 * LocalizationListener components there. OnEnable subscribes and applies the term at once,
 * catching up on changes made while disabled. OnDisable ends the subscription, so the captured
 * this is not called afterwards.
 */
#include "engine/text/localize.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"

namespace eng {

ENG_DESCRIBE(Localize, Component) {
    t.field("term", &Localize::term);
    t.op("SetTerm", &Localize::SetTerm);
    t.op("OnLocalize", &Localize::OnLocalize);
}

void Localize::SetTerm(std::string new_term) {
    term = std::move(new_term);
    if (active()) OnLocalize();
}

void Localize::OnLocalize() {
    if (term.empty()) return;
    auto* text = GetComponent<Text>();
    if (!text) {
        log_once("localize.no_text." + object().path(),
                 object().path() + ": Localize without a Text");
        return;
    }
    Localization& localization = engine().localization();
    text->text = localization.Get(term);
    // Set only around the loop: listeners read the applied text here, and it is empty again
    // afterwards.
    localization.current_translation_ = text->text;
    for (const auto& c : object().components())
        if (auto* listener = dynamic_cast<LocalizationListener*>(c.get()))
            listener->OnModifyLocalization();
    localization.current_translation_.clear();
}

void Localize::OnEnable() {
    subscription_ = engine().localization().subscribe([this] { OnLocalize(); });
    OnLocalize();
}

void Localize::OnDisable() {
    subscription_.reset();
}

}  // namespace eng
