/*
 * Runs the title from the stored settings to the loading of the main scene. Start copies the
 * settings into singletone, where the language marks, the sound switches and the choice between
 * story and game read them. Both start buttons must pass consent_given before anything else
 * happens. The story runs in two named coroutines that share intro_num, the cover and the next
 * button: the page changes while the cover is down. btn_intro_skip may cut in at any moment, so it
 * stops both coroutines and sets the final state itself.
 */
#include "game/field/intro_script.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/backend/backend.hpp"
#include "engine/core/component_of.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/field/gdpr_ctrl.hpp"
#include "game/services/ro_native_bridge.hpp"
#include "game/ui/language_names.hpp"
#include "game/ui/zombie_location_manager.hpp"

namespace game {

ENG_DESCRIBE(intro_script, eng::Component) {
    t.field("pop_loading", &intro_script::pop_loading);
    t.field("pop_lang_selet", &intro_script::pop_lang_selet);
    t.field("pop_other_games", &intro_script::pop_other_games);
    t.field("btn_lang", &intro_script::btn_lang);
    t.field("btn_sprite", &intro_script::btn_sprite);
    t.field("pop_intro", &intro_script::pop_intro);
    t.field("intro", &intro_script::intro);
    t.field("intro_num", &intro_script::intro_num);
    t.field("sound_menu_intro", &intro_script::sound_menu_intro);
    t.field("btn_start_withintro", &intro_script::btn_start_withintro);
    t.field("btn_next", &intro_script::btn_next);
    t.field("btn_previous", &intro_script::btn_previous);
    t.field("btn_skip", &intro_script::btn_skip);
    t.field("story_cover", &intro_script::story_cover);
    t.field("sound_object", &intro_script::sound_object);
    t.field("leaf", &intro_script::leaf);
    t.field("health", &intro_script::health);
    t.field("isFit", &intro_script::isFit);
    t.op("btn_game_start", &intro_script::btn_game_start);
    t.op("btn_game_start_withintro", &intro_script::btn_game_start_withintro);
    t.op("btn_Language", &intro_script::btn_Language);
    t.op("btn_pop_lang_active", &intro_script::btn_pop_lang_active);
    t.op("btn_pop_lang_unactive", &intro_script::btn_pop_lang_unactive);
    t.op("btn_pop_othergames_active", &intro_script::btn_pop_othergames_active);
    t.op("btn_pop_othergames_unactive", &intro_script::btn_pop_othergames_unactive);
    t.op("btn_storelink", &intro_script::btn_storelink);
    t.op("btn_intro_next", &intro_script::btn_intro_next);
    t.op("btn_intro_back", &intro_script::btn_intro_back);
    t.op("btn_intro_skip", &intro_script::btn_intro_skip);
    t.op("check_lang", &intro_script::check_lang);
    t.op("check_intro_sound", &intro_script::check_intro_sound);
    t.op("FitStoryScreen", &intro_script::FitStoryScreen);
}

namespace {

// Pages count from 0, so twelve pages end at 11; on this page the next button loads the main scene
// instead of turning.
constexpr int last_page = 11;
/// Screens wider than this get the wide story layout, and its reference resolution.
constexpr float wide_screen_ratio = 1.9f;
constexpr eng::Vec2 wide_story_resolution = {487.2f, 225};
/// Seconds a page takes to pan across: about as long as it is read.
constexpr float page_drift = 9;

/// The next button grows in overshooting and shrinks away undershooting.
eng::TweenSettings eased(eng::Ease ease) {
    eng::TweenSettings settings;
    settings.ease = ease;
    return settings;
}

/// The language button a new install starts with.
constexpr int32_t english_button = 1;

// An empty reference is skipped, so callers can pass decorations that a scene may lack, such as
// leaf and health.
void show(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void load_settings(eng::Engine& engine) {
    const SaveStore store(engine);
    singletone& s = singletone::Instance();
    s.lang_num = store.integer(keys::lang_num);
    s.first_time = store.integer(keys::first_time);
    s.ending_complete = store.integer(keys::Ending_complete);
    s.hold_punch = store.integer(keys::Hold_punch);
    s.BGM_onoff = store.integer(keys::BGM_onoff);
    s.effect_sound_onoff = store.integer(keys::Effect_sound_onoff);
    s.On_tutorial = store.integer(keys::On_tutorial_v2);
}

}  // namespace

void intro_script::Start() {
    engine().target_frame_rate = 60;
    // WAITS-FOR(ads): the AD_script initialisation
    RONativeBridge::Instance().call("authenticateLocalPlayer", "");
    links_ = load_title_links(engine());
    // Comes before check_lang and check_intro_sound, which read singletone and not the store.
    load_settings(engine());
    check_lang();
    // Runs before btn_Language below, which plays the choice sound even at the title's start; a
    // player who switched effects off would otherwise hear it.
    check_intro_sound();
    // A player's language choice holds from one start to the next; a new install, or a
    // stored number that names no button, begins in the system's language when the game
    // speaks it, else in English.
    const int32_t stored = singletone::Instance().lang_num;
    // The has() test tells a stored 0, which is a real button, from a number never stored. With
    // five buttons, 0 to 4 are accepted, while 5 or -1 falls through to the system's language.
    const bool valid = SaveStore(engine()).has(keys::lang_num) && stored >= 0 &&
                       stored < static_cast<int32_t>(btn_lang.size());
    if (valid) {
        btn_Language(stored);
        return;
    }
    const std::string_view system =
        language::first_start_language(engine().backend().preferred_locales());
    btn_Language(language::button_of(engine(), system).value_or(english_button));
}

void intro_script::Update() {
    if (pop_intro && pop_intro->active() && engine().input().back_pressed()) btn_intro_skip();
}

// Puts all buttons at rest first, so the previous choice loses its mark; a number outside the list
// then leaves none marked.
void intro_script::check_lang() {
    for (const auto& button : btn_lang)
        if (auto* image = eng::component_of<eng::Image>(button)) image->sprite = btn_sprite[0];
    const int32_t chosen = singletone::Instance().lang_num;
    if (chosen < 0 || chosen >= static_cast<int32_t>(btn_lang.size()) || !btn_lang[chosen]) return;
    if (auto* image = btn_lang[chosen]->GetComponent<eng::Image>()) image->sprite = btn_sprite[1];
}

// A stored 1 means switched off. Any other value leaves the volume as it is, so this method can
// silence a source but not bring it back.
void intro_script::check_intro_sound() {
    const singletone& s = singletone::Instance();
    if (s.BGM_onoff == 1)
        if (auto* music = eng::component_of<eng::AudioSource>(sound_object)) music->volume = 0;
    if (s.effect_sound_onoff == 1)
        if (auto* own = GetComponent<eng::AudioSource>()) own->volume = 0;
}

void intro_script::btn_Language(int32_t a) {
    play_intro_sound(1);
    // check_lang takes the number from singletone and not from `a`, so it has to follow this call.
    ZombieLocationManager::Choose(scene(), a);
    check_lang();
}

void intro_script::btn_pop_lang_active() {
    show(pop_lang_selet, true);
    play_intro_sound(0);
}

void intro_script::btn_pop_lang_unactive() {
    show(pop_lang_selet, false);
    play_intro_sound(2);
}

void intro_script::btn_pop_othergames_active() {
    show(pop_other_games, true);
    play_intro_sound(0);
}

void intro_script::btn_pop_othergames_unactive() {
    show(pop_other_games, false);
    play_intro_sound(2);
}

void intro_script::btn_storelink(int32_t a) {
    if (a == 0) open_title_link(engine(), links_.other_game_store, "the other game's store page");
}

// Reads the store on each press instead of keeping a copy, so the consent written by AgreePrivacy
// counts in the very next call. On false the caller must return without changing the title.
bool intro_script::consent_given() {
    if (SaveStore(engine()).get(keys::PrivacyPolicy) != 0) return true;
    if (auto* gate = scene().FindByName<GDPRCTRL>("GDPR"))
        gate->OpenPrivacyWindow();
    else
        eng::log_error("the title has no consent window (an object \"GDPR\" with a GDPRCTRL)");
    return false;
}

void intro_script::btn_game_start() {
    if (!consent_given()) return;
    show(leaf, false);
    show(health, false);
    // A new player sees the story; one whose tutorial has begun (its first step may still
    // be undone) is not held in front of it again.
    const singletone& s = singletone::Instance();
    const bool begun = SaveStore(engine()).get(keys::tutorial_begun) != 0;
    // All three must be 0 for the story. With first_time 0 and On_tutorial 0 but tutorial_begun 1,
    // the main scene loads directly.
    if (s.first_time == 0 && s.On_tutorial == 0 && !begun)
        begin_story();
    else
        load_game();
}

// Shows the story whatever the progress settings say; the consent is still required.
void intro_script::btn_game_start_withintro() {
    if (!consent_given()) return;
    show(leaf, false);
    show(health, false);
    begin_story();
}

void intro_script::begin_story() {
    StartCoroutine("IE_BTN_NextAnimStart", IE_BTN_NextAnimStart());
    // intro_num is not reset here, so the story opens at the page it holds; at page 11 there is
    // nothing left to skip.
    show(btn_skip, intro_num < last_page);
    if (btn_previous) btn_previous->object().SetActive(false);
}

void intro_script::load_game() {
    show(pop_loading, true);
    engine().load_scene_after_frame("main");
}

void intro_script::btn_intro_next() {
    // One turn at a time, as the hidden or disabled button keeps it for a player.
    if (IsRunning("IE_BTN_NextAnimStart") || IsRunning("IE_BTN_NextAnim")) return;
    if (intro_num < last_page)
        StartCoroutine("IE_BTN_NextAnim", IE_BTN_NextAnim());
    else
        load_game();
}

// Steps back at once, without the cover. Going from page 11 to 10 also brings back the skip
// button, which is hidden on the last page.
void intro_script::btn_intro_back() {
    if (intro_num <= 0) return;
    --intro_num;
    show_page(intro_num);
    show(btn_skip, true);
}

void intro_script::btn_intro_skip() {
    if (!pop_intro || !pop_intro->active() || !btn_next) return;
    // The coroutines stop first, then the tweens they started. A tween left running would keep
    // moving the cover or scaling the button after the final values are set below.
    StopCoroutine("IE_BTN_NextAnimStart");
    StopCoroutine("IE_BTN_NextAnim");
    scene().tweens().cancel(*story_cover);
    scene().tweens().cancel(btn_next->object());
    // The opening hides the pages for its first 0.6 seconds and fits the screen only afterwards; a
    // skip in that time has to do both steps itself.
    if (!pop_intro->children().empty()) pop_intro->children().front()->SetActive(true);
    FitStoryScreen();
    if (auto* cover = eng::component_of<eng::RectTransform>(story_cover))
        cover->anchoredPosition.y = 0;
    intro_num = last_page;
    show_page(intro_num);
    eng::Object& next = btn_next->object();
    next.SetActive(true);
    // A skip in the middle of a turn can find the button shrunk, hidden and disabled, so all three
    // are restored.
    next.localScale = {1, 1, 1};
    btn_next->interactable = true;
    show(btn_skip, false);
}

void intro_script::FitStoryScreen() {
    if (isFit) return;
    // Set before measuring, so a screen that needs no change is not measured again either.
    isFit = true;
    const eng::ScreenSize screen = engine().screen_size();
    // The height test keeps the division from a zero divisor. A 2400 by 1080 screen gives 2.22 and
    // gets the wide layout; 1920 by 1080 gives 1.78 and keeps its own.
    if (screen.height <= 0 ||
        static_cast<float>(screen.width) / static_cast<float>(screen.height) <= wide_screen_ratio)
        return;
    if (auto* canvas = scene().FindByName<eng::Canvas>("Canvas"))
        canvas->referenceResolution = wide_story_resolution;
}

// The cover needs 0.3 seconds to drop, so the page appears beneath it at 0.6. The next button
// starts growing at 2.3 seconds (0.6 + 0.7 + 1.0) and is full size at 2.5.
eng::Routine intro_script::IE_BTN_NextAnimStart() {
    if (!btn_next) co_return;
    eng::Object* pages =
        pop_intro && !pop_intro->children().empty() ? pop_intro->children().front().get() : nullptr;
    show(pop_intro, true);
    if (pages) pages->SetActive(false);
    show(story_cover, true);
    if (auto* cover = eng::component_of<eng::RectTransform>(story_cover))
        cover->anchoredPosition = {0, 0};
    // The target lies 5 units beyond the canvas height: a canvas 225 units high sends the cover
    // from 0 to -230.
    slide_cover(-(canvas_height() + 5), 0.3f);
    eng::Object& next = btn_next->object();
    next.localScale = {0, 0, 0};
    next.SetActive(false);
    co_await eng::wait(0.6);

    if (pages) pages->SetActive(true);
    show_page(intro_num);  // the first page pans as every later one does
    slide_cover(0, 0.3f);
    FitStoryScreen();
    co_await eng::wait(0.7);
    co_await eng::wait(1.0);

    next.SetActive(true);
    scene().tweens().scale_local(next, {1, 1, 1}, 0.2f, eased(eng::Ease::OutBack));
}

eng::Routine intro_script::IE_BTN_NextAnim() {
    if (!btn_next) co_return;
    if (auto* cover = eng::component_of<eng::RectTransform>(story_cover))
        cover->anchoredPosition.y = 0;
    slide_cover(-(canvas_height() + 5), 0.3f);
    eng::Object& next = btn_next->object();
    scene().tweens().scale_local(next, {0, 0, 0}, 0.2f, eased(eng::Ease::InBack));
    // Disabled at once, since the button stays visible for the 0.2 seconds it takes to shrink.
    btn_next->interactable = false;
    co_await eng::wait(0.2);
    next.SetActive(false);
    co_await eng::wait(0.3);

    // The number changes only here, 0.5 seconds into the turn and after the cover's 0.3 second
    // drop, so a turn stopped earlier leaves the old page current.
    ++intro_num;
    show_page(intro_num);
    if (intro_num == last_page) show(btn_skip, false);
    slide_cover(0, 0.3f);
    co_await eng::wait(1.0);

    next.SetActive(true);
    btn_next->interactable = true;
    scene().tweens().scale_local(next, {1, 1, 1}, 0.2f, eased(eng::Ease::OutBack));
}

// Shows one page and hides the rest; a number outside the list hides all of them and starts no
// pan.
void intro_script::show_page(int32_t page) {
    for (size_t i = 0; i < intro.size(); ++i) show(intro[i], static_cast<int32_t>(i) == page);
    if (page >= 0 && static_cast<size_t>(page) < intro.size() && intro[static_cast<size_t>(page)])
        drift_page(*intro[static_cast<size_t>(page)]);
}

void intro_script::drift_page(eng::Object& page) {
    // The panoramas are three times the canvas wide, so a pan this short never shows an edge;
    // moving (not scaling) keeps the pictures' rasters as they are.
    const struct {
        const char* layer;
        float reach;  ///< canvas units either side
    } layers[] = {{"backdrop", 14}, {"ground", 24}};
    for (const auto& [name, reach] : layers) {
        eng::Object* layer = page.Find(name);
        auto* place = layer ? layer->GetComponent<eng::RectTransform>() : nullptr;
        if (!place) continue;
        // Without this, the pan of an earlier visit would write the same x as the new one.
        scene().tweens().cancel(*layer);
        // try_emplace keeps the x recorded on the first visit. With a home of 0 the ground pans
        // from 24 to -24; on a return while it stands at -10, it starts from 24 again and not from
        // 14, so the layer doesn't creep away.
        const float home = drift_from_.try_emplace(layer, place->anchoredPosition.x).first->second;
        place->anchoredPosition.x = home + reach;
        scene().tweens().to(
            *layer, [place] { return place->anchoredPosition.x; },
            [place](float x) { place->anchoredPosition.x = x; }, home - reach, page_drift,
            eased(eng::Ease::InOutSine));
    }
}

void intro_script::slide_cover(float y, float seconds) {
    auto* cover = eng::component_of<eng::RectTransform>(story_cover);
    if (!cover) return;
    scene().tweens().to(
        *story_cover, [cover] { return cover->anchoredPosition.y; },
        [cover](float v) { cover->anchoredPosition.y = v; }, y, seconds);
}

// Gives 0 when there is no cover or canvas.
float intro_script::canvas_height() const {
    const eng::Canvas* canvas = story_cover ? eng::root_canvas(*story_cover) : nullptr;
    return canvas ? canvas->size().y : 0;
}

// `index` must be 0, 1 or 2, as it goes straight into the three clips; without an audio source
// nothing plays.
void intro_script::play_intro_sound(int index) {
    auto* own = GetComponent<eng::AudioSource>();
    if (!own) return;
    own->PlayOneShot(sound_menu_intro[static_cast<size_t>(index)], 1, {"intro", index});
}

}  // namespace game
