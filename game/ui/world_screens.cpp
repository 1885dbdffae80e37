// Screens and navigation: every screen, dialog and overlay is opened and closed by its
// number; some numbers bring companions along or refresh what they show. Also the menu
// sounds, the sub-panels, the HUD mode sets, the help tabs and the talk targets.

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/tutorial_script.hpp"
#include "game/services/ro_native_bridge.hpp"
#include "game/ui/notice_place.hpp"
#include "game/ui/ui_link.hpp"

namespace game {

namespace {

constexpr int32_t rating_level = 3;  // closing the hero stats at this level asks for a rating

// The quiet form of the range test, for optional companions; check_index is the one that logs.
bool in_range(size_t size, int32_t a) {
    return a >= 0 && static_cast<size_t>(a) < size;
}

/// A number outside its list is a caller's fault: it is logged and the operation does nothing.
bool check_index(size_t size, int32_t a, const char* list) {
    if (in_range(size, a)) return true;
    eng::log_error("{}: no element {} (the list has {})", list, a, size);
    return false;
}

/// The store, the stall, the magic store and the second store show the pocket beside them.
bool is_counter(int32_t a) {
    return a == screen::store || a == screen::stall || a == screen::magic_store ||
           a == screen::second_store;
}

void set_shown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void haptic() {
    RONativeBridge::Instance().call("hapticFeedback", "");
}

}  // namespace

void world_stats::describe_screens(eng::TypeBuilder<world_stats>& t) {
    t.field("ui_arr", &world_stats::ui_arr);
    t.field("ui_arr_sub", &world_stats::ui_arr_sub);
    t.field("interface_arr", &world_stats::interface_arr);
    t.field("help_tab", &world_stats::help_tab);
    t.field("help_tab_btn", &world_stats::help_tab_btn);
    t.field("sound_menu", &world_stats::sound_menu);
    t.field("rateSetup", &world_stats::rateSetup);
    t.field("new_zombie_alarm", &world_stats::new_zombie_alarm);
    t.field("locks", &world_stats::locks);
    t.field("gooutGo", &world_stats::gooutGo);
    t.field("tujianGo", &world_stats::tujianGo);
    t.field("talk_target_arr", &world_stats::talk_target_arr);
    t.op("ui_enter", &world_stats::ui_enter);
    t.op("ui_exit", &world_stats::ui_exit);
    t.op("ui_clear", &world_stats::ui_clear);
    t.op("InitLocksAndTujian", &world_stats::InitLocksAndTujian);
    t.op("ui_enter_with_sound", &world_stats::ui_enter_with_sound);
    t.op("ui_enter_with_talk", &world_stats::ui_enter_with_talk);
    t.op("ui_exit_with_sound", &world_stats::ui_exit_with_sound);
    t.op("sound_play", &world_stats::sound_play);
    t.op("ui_sub_enter", &world_stats::ui_sub_enter);
    t.op("interface_btn", &world_stats::interface_btn);
    t.op("btn_help_tab", &world_stats::btn_help_tab);
    t.op("btn_app_quit", &world_stats::btn_app_quit);
    t.op("enter_talk_screen", &world_stats::enter_talk_screen);
}

namespace {

/// Shows or hides screen `i`; every change of its own flag is traced.
void set_screen(world_stats& world, int32_t i, bool shown) {
    eng::Object* screen = world.ui_arr[i].get();
    if (!screen || screen->active_self() == shown) return;
    screen->SetActive(shown);
    world.engine().emit("screen", {{"index", i}, {"shown", shown}});
}

void show_screens(world_stats& world, std::initializer_list<int32_t> screens) {
    // Each number is checked by itself: when a companion lies outside the list it is logged and
    // the others still open.
    for (int32_t i : screens)
        if (check_index(world.ui_arr.size(), i, "ui_arr")) set_screen(world, i, true);
}

}  // namespace

void world_stats::ui_enter(int32_t a) {
    if (!check_index(ui_arr.size(), a, "ui_arr")) return;
    // Clearing has to come before showing, or the new screen would be closed with the rest.
    // Numbers up to keypad leave the open screens alone.
    if (a > screen::keypad) ui_clear();  // the two overlays open over the others
    ui_navi = 1;
    switch (a) {
        case screen::cart_shop:
            show_screens(*this, {screen::cart_shop});
            registry().shops->check_sot_button();
            break;
        case screen::bag:
            // Bag and zombie_machine are entered with nearly the same set; the value given to
            // check_inven_button, 0 here and 1 below, is what sets the two apart.
            show_screens(*this, {screen::bag, screen::zombie_machine, screen::bag_backdrop});
            check_inven_button(0);
            break;
        case screen::zombie_machine:
            show_screens(*this, {screen::zombie_machine, screen::bag_backdrop});
            check_inven_button(1);
            break;
        case screen::junk_shop:
            show_screens(*this, {screen::junk_shop, screen::bag});
            check_invenprice();
            break;
        case screen::settings:
            // What is shown is settings_page, so that is the number to pass when closing it.
            show_screens(*this, {screen::settings_page});
            // The rating entry is only hidden here, never shown again, so it keeps its earlier
            // state while the game is unrated.
            if (UI_Link::hadRate(engine())) set_shown(rateSetup, false);
            break;
        case screen::hero_stats:
            show_screens(*this, {screen::hero_stats});
            check_stats_info();
            break;
        // Opens nothing, yet ui_navi is already set and the notice is still placed below.
        case screen::none:
            break;
        default:
            if (is_counter(a))
                show_screens(*this, {a, screen::zombie_machine});
            else
                show_screens(*this, {a});
    }
    // Runs after the switch, when the set of open screens is final.
    place_notice(*this);
}

void world_stats::ui_exit(int32_t a) {
    if (!check_index(ui_arr.size(), a, "ui_arr")) return;
    set_screen(*this, a, false);
    // The bag and its panels close together; the counters take their pocket along.
    if (a >= screen::bag && a <= screen::junk_shop) {
        for (int32_t i : {screen::bag_backdrop, screen::bag, screen::zombie_machine})
            if (in_range(ui_arr.size(), i)) set_screen(*this, i, false);
    } else if (is_counter(a)) {
        if (in_range(ui_arr.size(), screen::zombie_machine))
            set_screen(*this, screen::zombie_machine, false);
    }
}

// Only the presence of the two keys counts, not their values. locks and gooutGo are set as
// opposites, and diary_opened and stop_zombie write the keys that this reads.
void world_stats::InitLocksAndTujian() {
    const SaveStore store(engine());
    const bool unlocked = store.has(keys::unlock);
    set_shown(locks, !unlocked);
    set_shown(gooutGo, unlocked);
    set_shown(tujianGo, store.has(keys::tujian));
}

void world_stats::ui_clear() {
    // Going through ui_exit hides companions more than once, but set_screen ignores those already
    // hidden. The whole list is covered, the overlays included.
    for (size_t i = 0; i < ui_arr.size(); ++i) ui_exit(static_cast<int32_t>(i));
}

namespace {

/// Opening the diary clears its new-form badge; at tutorial step 5 it completes the step and
/// unlocks the way out of the house.
void diary_opened(world_stats& world) {
    set_shown(world.new_zombie_alarm, false);
    // The badge is cleared on each opening, while everything below happens only during this
    // tutorial step.
    if (singletone::Instance().On_tutorial != tutorial_step::diary) return;
    world.effect_success();
    world.registry().tutorial->complete_step(tutorial_step::diary);
    set_shown(world.locks, false);
    set_shown(world.gooutGo, true);
    SaveStore store(world.engine());
    // Stored so that InitLocksAndTujian finds the key and shows the same state as the two lines
    // above.
    store.set(keys::unlock, 1);
    store.save();
}

}  // namespace

void world_stats::ui_enter_with_sound(int32_t a) {
    // Checked ahead of ui_enter's own test, so a wrong number gives neither a vibration nor a
    // sound.
    if (!check_index(ui_arr.size(), a, "ui_arr")) return;
    haptic();
    sound_play(menu_sound::open);
    ui_enter(a);
    // Only this way in runs the diary's step; ui_enter and ui_enter_with_talk open the screen
    // without touching the badge or the tutorial.
    if (a == screen::diary) diary_opened(*this);
}

void world_stats::ui_enter_with_talk(int32_t a) {
    if (!check_index(ui_arr.size(), a, "ui_arr")) return;
    haptic();
    sound_play(menu_sound::talk);
    ui_enter(a);
}

void world_stats::ui_exit_with_sound(int32_t a) {
    if (!check_index(ui_arr.size(), a, "ui_arr")) return;
    if (a != screen::gold_machine && a != screen::drug_machine)
        haptic();  // not for the coin and medicine machines
    sound_play(menu_sound::close);
    ui_exit(a);
    if (a == screen::hero_stats) {
        // The level must match exactly: closing at 3 asks, closing at 4 does not. It asks again on
        // each such closing until the game is stored as rated.
        const bool level = registry().hero_stats->player_level == rating_level;
        // The hero stats are closed by now, so the prompt opens after them, with its own vibration
        // and opening sound.
        if (level && !UI_Link::hadRate(engine())) ui_enter_with_sound(screen::rating_prompt);
    } else if (a == screen::timed_reward) {
        watchBackHomeAd = false;
        // WAITS-FOR(rewards): VerifyTime once after 1 s
    }
}

void world_stats::sound_play(int32_t a) {
    if (!check_index(sound_menu.size(), a, "sound_menu")) return;
    // Without an AudioSource on the same object the menu is silent and the caller goes on.
    if (eng::AudioSource* source = GetComponent<eng::AudioSource>())
        source->PlayOneShot(sound_menu[a], 1, {"menu", a});
}

void world_stats::ui_sub_enter(int32_t a) {
    // The check stands before the hiding, so a wrong number leaves the current panel open.
    if (!check_index(ui_arr_sub.size(), a, "ui_arr_sub")) return;
    for (const eng::Ref<eng::Object>& panel : ui_arr_sub) set_shown(panel, false);
    set_shown(ui_arr_sub[a], true);
}

void world_stats::interface_btn(int32_t a) {
    // Shows one HUD set and hides the others; the index is tested first, so a short list keeps the
    // present set.
    const auto only = [this](int32_t shown) {
        if (!check_index(interface_arr.size(), shown, "interface_arr")) return;
        for (const eng::Ref<eng::Object>& set : interface_arr) set_shown(set, false);
        set_shown(interface_arr[shown], true);
    };
    // The button number is one below the set it shows: 0 gives set 1 and 1 gives set 2. Button 2
    // closes the screens instead, and other values do nothing.
    if (a == 0)
        only(1);
    else if (a == 1)
        only(2);
    else if (a == 2)
        ui_clear();
}

void world_stats::btn_help_tab(int32_t a) {
    // Both lists are walked with one index, so help_tab_btn must reach at least as far as
    // help_tab: 4 tabs need a button element 3. An empty help_tab already fails the first test, so
    // the -1 is never looked up.
    if (!check_index(help_tab.size(), a, "help_tab") ||
        !check_index(help_tab_btn.size(), static_cast<int32_t>(help_tab.size()) - 1,
                     "help_tab_btn"))
        return;
    for (size_t i = 0; i < help_tab.size(); ++i) {
        set_shown(help_tab[i], false);
        set_shown(help_tab_btn[i], false);
    }
    set_shown(help_tab[a], true);
    set_shown(help_tab_btn[a], true);
    sound_play(menu_sound::tap);
}

void world_stats::btn_app_quit() {
    engine().request_quit();
}

// The first entry with the name wins, and nullptr means there is none. The pointer leads into
// talk_target_arr, so it must not be kept across a change to that list.
const talk_target* world_stats::talk_target_of(std::string_view name) const {
    for (const talk_target& target : talk_target_arr)
        if (target.name == name) return &target;
    return nullptr;
}

void world_stats::enter_talk_screen(int32_t a) {
    // The comparison is strict: the diary and lower numbers get the talk sound, except
    // zombie_machine, which opens with the menu sound like those above.
    if (a > screen::diary || a == screen::zombie_machine)
        ui_enter_with_sound(a);
    else
        ui_enter_with_talk(a);
}

}  // namespace game
