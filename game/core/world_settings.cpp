// Settings, language and sound: the music and effect switches, the music track, the
// language buttons and the Traditional Chinese picture set, and the very wide layout.

#include "engine/audio/audio_source.hpp"
#include "engine/core/component_of.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/ui/image_lacation.hpp"
#include "game/ui/language_names.hpp"
#include "game/ui/zombie_location_manager.hpp"

namespace game {

namespace {

// Looks in button_arr.
constexpr size_t look_chosen = 0;
constexpr size_t look_off = 1;
// Also the plain look of a language button that is not chosen.
constexpr size_t look_on = 2;
constexpr int32_t track_count = 3;
/// Screens wider than this get the wide layout.
constexpr float wide_screen_ratio = 1.99f;

void set_volume(eng::AudioSource* source, bool on) {
    if (source) source->volume = on ? 1.0f : 0.0f;
}

void show_look(const eng::Ref<eng::Object>& button, const eng::Sprite& look) {
    if (auto* image = eng::component_of<eng::Image>(button)) image->sprite = look;
}

/// The layout's scales are for groups at scale 1; ours carry their own, so across and down
/// they are applied on top of those (depth is the layout's: it does not show).
void scale_by(const eng::Ref<eng::Object>& object, eng::Vec3 factor) {
    if (!object) return;
    const eng::Vec3 base = object->localScale;
    object->localScale = {base.x * factor.x, base.y * factor.y, factor.z};
}

}  // namespace

void world_stats::describe_settings(eng::TypeBuilder<world_stats>& t) {
    t.field("effect_sound_object", &world_stats::effect_sound_object);
    t.field("BGM", &world_stats::BGM);
    t.field("btn_sound", &world_stats::btn_sound);
    t.field("text_btn_sound", &world_stats::text_btn_sound);
    t.field("button_arr", &world_stats::button_arr);
    t.field("text_BGM", &world_stats::text_BGM);
    t.field("btn_lang", &world_stats::btn_lang);
    t.field("pop_setup_lang", &world_stats::pop_setup_lang);
    t.field("lang", &world_stats::lang);
    t.field("m_setImage", &world_stats::m_setImage);
    t.field("BelowButtons", &world_stats::BelowButtons);
    t.field("TopButtons", &world_stats::TopButtons);
    t.field("SubUI", &world_stats::SubUI);
    t.op("check_sound", &world_stats::check_sound);
    t.op("setup_btn_sound", &world_stats::setup_btn_sound);
    t.op("btn_change_bgm", &world_stats::btn_change_bgm);
    t.op("check_BGM", &world_stats::check_BGM);
    t.op("btn_setup_lang", &world_stats::btn_setup_lang);
    t.op("btn_lang_change", &world_stats::btn_lang_change);
    t.op("check_lang", &world_stats::check_lang);
    t.op("language_set", &world_stats::language_set);
    t.op("SetLanguage", &world_stats::SetLanguage);
    t.op("FitScreen", &world_stats::FitScreen);
}

// The stored flags are reversed: 0 means on and anything else off. Changes no setting, only brings
// volumes and buttons in line with the flags, so it can be called at any time.
void world_stats::check_sound() {
    const singletone& s = singletone::Instance();
    // Each setting has two switches, 0 and 2 for the music, 1 and 3 for the effects. Both of a
    // pair are set, so they never disagree.
    const auto show_switch = [this](size_t i, bool on) {
        show_look(btn_sound[i], button_arr[on ? look_on : look_off]);
        if (text_btn_sound[i]) text_btn_sound[i]->SetTerm(on ? "z_setting_on" : "z_setting_off");
    };
    // Switching off only silences: the music plays on at volume 0.
    const bool music = s.BGM_onoff == 0;
    set_volume(eng::component_of<eng::AudioSource>(cam), music);
    show_switch(0, music);
    show_switch(2, music);
    const bool effects = s.effect_sound_onoff == 0;
    // Effects come from two sources, one on this object and one on effect_sound_object; the music
    // plays from the camera's.
    set_volume(GetComponent<eng::AudioSource>(), effects);
    set_volume(eng::component_of<eng::AudioSource>(effect_sound_object), effects);
    show_switch(1, effects);
    show_switch(3, effects);
}

void world_stats::setup_btn_sound(int32_t a) {
    singletone& s = singletone::Instance();
    // A reference into the shared settings, so the flip below changes them directly. 0 picks the
    // music, any other number the effects.
    int32_t& flag = a == 0 ? s.BGM_onoff : s.effect_sound_onoff;
    flag = flag == 0 ? 1 : 0;
    check_sound();
    SaveStore store(engine());
    store.set(keys::BGM_onoff, s.BGM_onoff);
    store.set(keys::Effect_sound_onoff, s.effect_sound_onoff);
    store.save();
}

void world_stats::btn_change_bgm() {
    singletone& s = singletone::Instance();
    // Steps 0, 1, 2 and back to 0. A number beyond the last track also returns to 0.
    s.BGM_num = s.BGM_num > track_count - 2 ? 0 : s.BGM_num + 1;
    // Must come before check_BGM(), which takes the track number from the store and not from the
    // field: called first, it would go back to the old track.
    SaveStore store(engine());
    store.set(keys::Bgm_num, s.BGM_num);
    store.save();
    check_BGM();
}

void world_stats::check_BGM() {
    singletone& s = singletone::Instance();
    s.BGM_num = SaveStore(engine()).integer(keys::Bgm_num);
    if (text_BGM) text_BGM->SetTerm("main_setting_track_" + std::to_string(s.BGM_num));
    eng::AudioSource* music = eng::component_of<eng::AudioSource>(cam);
    // The label above is set even when there is no source or no clip for the number; in that case
    // whatever is playing goes on.
    if (!music || s.BGM_num < 0 || static_cast<size_t>(s.BGM_num) >= BGM.size()) return;
    // Starts the new clip without touching the volume, so music switched off stays silent through
    // a change of track.
    music->clip = BGM[s.BGM_num];
    music->Play();
}

void world_stats::btn_setup_lang() {
    if (pop_setup_lang) pop_setup_lang->SetActive(true);
    sound_play(menu_sound::open);
}

void world_stats::btn_lang_change(int32_t a) {
    sound_play(menu_sound::tap);
    // The choice is applied at once, so every localized text follows it.
    ZombieLocationManager::Choose(scene(), a);
    // lang is worked out from the chosen language, so it is renewed only after the choice is made.
    language_set();
    if (pop_setup_lang) pop_setup_lang->SetActive(false);
}

void world_stats::check_lang() {
    // All buttons are reset first, so the earlier choice loses its mark. A number without a button
    // leaves none marked.
    for (const eng::Ref<eng::Object>& button : btn_lang) show_look(button, button_arr[look_on]);
    const int32_t chosen = singletone::Instance().lang_num;
    if (chosen >= 0 && static_cast<size_t>(chosen) < btn_lang.size())
        show_look(btn_lang[chosen], button_arr[look_chosen]);
}

// lang is a kept copy: it has to be set again whenever lang_num changes.
void world_stats::language_set() {
    lang = language::section(engine(), singletone::Instance().lang_num);
}

void world_stats::SetLanguage() {
    // The store holds the language's system name, while the picture set is asked for by
    // language::traditional itself. For any other language nothing is touched, and the flag below
    // is not cleared either.
    if (engine().prefs().GetString(keys::language.name) !=
        language::system_name_of(language::traditional))
        return;
    if (m_setImage) m_setImage->InitMainPlayLanguage(std::string(language::traditional));
    isLangTranditional = true;
}

void world_stats::FitScreen() {
    // 16:9 is about 1.78 and keeps the scene's layout; 18:9 is 2.0 and gets the wide one.
    if (Device_resolution <= wide_screen_ratio || wide_fitted_) return;
    // The scales below multiply what is already there, so a second run would shrink the groups
    // again: 0.75 twice is about 0.56.
    wide_fitted_ = true;
    if (auto* below = eng::component_of<eng::RectTransform>(BelowButtons))
        below->anchoredPosition = {0, -17.6f};
    // Set apart from the anchored position, so a group without a RectTransform is moved as well.
    if (BelowButtons) BelowButtons->localPosition = {0, -17.6f, 0};
    // A group the scene holds at 0.8 across ends at 0.8 * 0.75 = 0.6.
    scale_by(BelowButtons, {0.75f, 0.72f, 1});
    if (TopButtons) TopButtons->localPosition = {0, 5, 0};
    if (auto* top = eng::component_of<eng::RectTransform>(TopButtons)) {
        top->anchoredPosition = {0, 5};
        top->sizeDelta = {0, 10};
    }
    scale_by(TopButtons, {0.9f, 0.9f, 1});
    scale_by(SubUI, {0.9f, 0.9f, 1});
}

}  // namespace game
