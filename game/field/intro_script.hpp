#pragma once
// The title scene: it loads the settings the main scene relies on, offers the start buttons,
// the language choice and the studio's other game, keeps the first start behind the privacy
// consent, and shows a new player the twelve-page story before the main scene loads.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/routine/routine.hpp"
#include "game/field/title_links.hpp"

namespace eng {
class Button;
class Object;
}  // namespace eng

namespace game {

class intro_script : public eng::Component {
    ENG_COMPONENT(intro_script)
public:
    eng::Ref<eng::Object> pop_loading;            ///< shown while the main scene loads
    eng::Ref<eng::Object> pop_lang_selet;         ///< the language choice panel
    eng::Ref<eng::Object> pop_other_games;        ///< the panel about the studio's other game
    std::vector<eng::Ref<eng::Object>> btn_lang;  ///< one button per language number
    std::array<eng::Sprite, 2> btn_sprite;        ///< 0 a language button at rest, 1 the chosen
    eng::Ref<eng::Object> pop_intro;           ///< the story panel; its first child holds the pages
    std::vector<eng::Ref<eng::Object>> intro;  ///< the story pages, 0 to 11
    int32_t intro_num = 0;                     ///< the page shown
    /// 0 a panel opens, 1 a language is chosen, 2 a panel closes.
    std::array<eng::AudioClip, 3> sound_menu_intro;
    eng::Ref<eng::Object> btn_start_withintro;
    eng::Ref<eng::Button> btn_next;
    eng::Ref<eng::Button> btn_previous;
    eng::Ref<eng::Object> btn_skip;      ///< jumps to the last page; gone once it is there
    eng::Ref<eng::Object> story_cover;   ///< the sheet that drops over a page while it turns
    eng::Ref<eng::Object> sound_object;  ///< carries the title music's audio source
    // WAITS-FOR(ads): adsManager, the advertisement component
    eng::Ref<eng::Object> leaf;    ///< title decoration hidden at the start (may be absent)
    eng::Ref<eng::Object> health;  ///< title decoration hidden at the start (may be absent)
    bool isFit = false;            ///< the story screen has been fitted

    /// The title's creation: frame rate, the platform's player sign-in, the six settings,
    /// the language buttons and the sound switches; then the stored language (English on a
    /// new install), as if chosen.
    void Start() override;
    /// Escape while the story shows skips it.
    void Update() override;

    void btn_game_start();
    void btn_game_start_withintro();
    /// Chooses language button `a` and applies its language (as the settings do).
    void btn_Language(int32_t a);
    void btn_pop_lang_active();
    void btn_pop_lang_unactive();
    void btn_pop_othergames_active();
    void btn_pop_othergames_unactive();
    /// 0 opens the store page of the studio's other game; other values do nothing.
    void btn_storelink(int32_t a);
    void btn_intro_next();
    void btn_intro_back();
    /// Stops any page turn and shows the last page with its next button ready, so a
    /// returning reader goes on at once.
    void btn_intro_skip();

    /// Marks the button of `lang_num` as chosen and every other one as at rest.
    void check_lang();
    /// Silences the music and the title's own sounds that the settings switch off.
    void check_intro_sound();
    /// Once per title: a screen wider than 1.9 : 1 gets the wide story layout.
    void FitStoryScreen();

private:
    /// The story opens: the sheet drops over the title, lifts from page 0, then the next
    /// button grows in.
    eng::Routine IE_BTN_NextAnimStart();
    /// The sheet drops, the page turns beneath it, the sheet lifts.
    eng::Routine IE_BTN_NextAnim();

    /// The consent check shared by both start buttons: false (and the consent window
    /// opens) while the privacy policy has not been accepted.
    bool consent_given();
    void begin_story();
    void load_game();
    void play_intro_sound(int index);
    void show_page(int32_t page);
    /// Pans the shown page's backdrop and ground slowly across, the ground the further.
    void drift_page(eng::Object& page);
    /// Slides the story cover's anchored y to `y` over `seconds`.
    void slide_cover(float y, float seconds);
    /// The height of the root canvas, in its units.
    float canvas_height() const;

    TitleLinks links_;
    std::unordered_map<const eng::Object*, float> drift_from_;  ///< each layer's own place
};

}  // namespace game
