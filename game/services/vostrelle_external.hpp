#pragma once
// The bridge to the native host around the game: calls into the host (class-wide, by
// name, nothing returned; each shows in the trace) and the callbacks the host sends back
// to the component of the same name. The scene object that carries it is named
// "VostrelleExternal", as the host expects.

#include <string>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace game {

class VostrelleExternal : public eng::Component {
    ENG_COMPONENT(VostrelleExternal)
public:
    /// The back key on a phone: the host ends the game through its quit sequence.
    static void QuitGame();
    static void ShowRedeem();
    /// `ad_id`: empty, or an advertisement identifier.
    static void showInterstialAd(const std::string& ad_id);
    static void showIncentivizeAd();
    static void ShareApp(const std::string& text, const std::string& title,
                         const std::string& image_path);

    /// The gift-code check's outcome: "0" pays the gift, anything else is a failure.
    void RedeemCodeCallback(std::string text);

    /// Outside a phone the game provides the host itself.
    void Awake() override;

    // The host calls as the operations of the same names (for the console and buttons).
    void op_QuitGame() { QuitGame(); }
    void op_ShowRedeem() { ShowRedeem(); }
    void op_showInterstialAd(std::string ad_id) { showInterstialAd(ad_id); }
    void op_showIncentivizeAd() { showIncentivizeAd(); }
    void op_ShareApp(std::string text, std::string title, std::string image_path) {
        ShareApp(text, title, image_path);
    }

private:
    RegistryLink registry_{"VostrelleExternal", {Entry::world}};
};

}  // namespace game
