/*
 * Forwards named calls to the engine's native host and turns a failed gift-code check into a
 * notice. The static calls need no component, since they find the running engine themselves; the
 * registered op_ methods lead to the same calls. Off Android, Awake must run first for the
 * desktop's handlers to be in place.
 */
#include "game/services/vostrelle_external.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/native_host.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/services/desktop_host.hpp"
#include "game/services/host_platform.hpp"

namespace game {

namespace {

// Drops the host's answer, and does nothing when no engine is running.
void call_host(const std::string& call, const std::vector<std::string>& args = {}) {
    if (eng::Engine* engine = eng::Engine::current()) engine->native().call(call, args);
}

}  // namespace

ENG_DESCRIBE(VostrelleExternal, eng::Component) {
    t.op("QuitGame", &VostrelleExternal::op_QuitGame);
    t.op("ShowRedeem", &VostrelleExternal::op_ShowRedeem);
    t.op("showInterstialAd", &VostrelleExternal::op_showInterstialAd);
    t.op("showIncentivizeAd", &VostrelleExternal::op_showIncentivizeAd);
    t.op("ShareApp", &VostrelleExternal::op_ShareApp);
    t.op("RedeemCodeCallback", &VostrelleExternal::RedeemCodeCallback);
}

void VostrelleExternal::QuitGame() {
    call_host("QuitGame");
}

void VostrelleExternal::ShowRedeem() {
    call_host("ShowRedeem");
}

void VostrelleExternal::showInterstialAd(const std::string& ad_id) {
    call_host("showInterstialAd", {ad_id});
}

void VostrelleExternal::showIncentivizeAd() {
    call_host("showIncentivizeAd");
}

void VostrelleExternal::ShareApp(const std::string& text, const std::string& title,
                                 const std::string& image_path) {
    // The order is part of the contract with the host: the desktop handler reads the picture's
    // path as the third argument.
    call_host("ShareApp", {text, title, image_path});
}

void VostrelleExternal::RedeemCodeCallback(std::string text) {
    if (text == "0") {
        // WAITS-FOR(gift-codes): world_stats::RedeemCodeCallBack, the gift
    } else if (const Registry& r = registry_.get(); r.complete) {
        r.world->effect_systemtext(notice::network);
    }
}

void VostrelleExternal::Awake() {
    if (!android_host) install_desktop_host(engine());
}

}  // namespace game
