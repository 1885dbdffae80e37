/*
 * Holds the game's start back until the player consents, and opens the documents the consent
 * covers. The start buttons of intro_script call OpenPrivacyWindow while the stored consent is 0;
 * AgreePrivacy stores 1 and hands control back to btn_game_start. Awake loads the links that both
 * document buttons use, and a document that fails to open brings up a notice for 3 seconds.
 */
#include "game/field/gdpr_ctrl.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/save_store.hpp"
#include "game/field/intro_script.hpp"

namespace game {

ENG_DESCRIBE(GDPRCTRL, eng::Component) {
    t.field("privacyWindow", &GDPRCTRL::privacyWindow);
    t.field("privacyButton", &GDPRCTRL::privacyButton);
    t.field("GP_Logo", &GDPRCTRL::GP_Logo);
    t.field("linkNotice", &GDPRCTRL::linkNotice);
    t.op("OpenPrivacyWindow", &GDPRCTRL::OpenPrivacyWindow);
    t.op("OpenPrivacyUrl", &GDPRCTRL::OpenPrivacyUrl);
    t.op("OpenTermsUrl", &GDPRCTRL::OpenTermsUrl);
    t.op("AgreePrivacy", &GDPRCTRL::AgreePrivacy);
}

namespace {
constexpr const char* title_logo_path = "Canvas/Intro/back/title_object/title";
constexpr float title_logo_x = -15;
constexpr eng::Vec3 title_logo_scale = {1.05f, 1.05f, 1};
constexpr double link_notice_seconds = 3;
}  // namespace

void GDPRCTRL::Awake() {
    // Loaded before the logo lookup, whose early return would otherwise leave the document buttons
    // without links.
    links_ = load_title_links(engine());
    eng::Object* title = scene().Find(title_logo_path);
    if (!title) {
        eng::log_error("the title has no logo at {}", title_logo_path);
        return;
    }
    if (auto* image = title->GetComponent<eng::Image>()) image->sprite = GP_Logo;
    // Widgets stand where their anchored position puts them: only the logo's x moves.
    if (auto* rect = title->GetComponent<eng::RectTransform>())
        rect->anchoredPosition.x = title_logo_x;
    title->localScale = title_logo_scale;
}

void GDPRCTRL::OpenPrivacyWindow() {
    if (privacyWindow) privacyWindow->SetActive(true);
}

void GDPRCTRL::OpenPrivacyUrl() {
    open_document(links_.privacy_policy, "the privacy policy");
}

void GDPRCTRL::OpenTermsUrl() {
    open_document(links_.terms_of_use, "the terms of use");
}

void GDPRCTRL::open_document(const std::string& address, const char* what) {
    if (open_title_link(engine(), address, what) || !linkNotice) return;
    // A repeated failure restarts the 3 seconds: with failures at 0 and 2 seconds the notice stays
    // until 5, not 3.
    StopCoroutine("show_link_notice");
    StartCoroutine("show_link_notice", show_link_notice());
}

eng::Routine GDPRCTRL::show_link_notice() {
    linkNotice->SetActive(true);
    co_await eng::wait_real(link_notice_seconds);
    if (linkNotice) linkNotice->SetActive(false);
}

void GDPRCTRL::AgreePrivacy() {
    SaveStore store(engine());
    // The consent has to be stored before btn_game_start runs, because its check reads this key
    // again and would reopen the window on 0.
    store.set(keys::PrivacyPolicy, 1);
    store.save();
    object().SetActive(false);
    if (auto* title = scene().FindByName<intro_script>("intro_script"))
        title->btn_game_start();
    else
        eng::log_error("the title has no object \"intro_script\" with its title component");
}

}  // namespace game
