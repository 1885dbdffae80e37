/*
 * Gives the console components and a settings object to work on, by registering their members
 * under text names and carrying the probe's operations to the engine's services. Some results come
 * back as return values. Those that arrive later, such as an ad's outcome or a response's status,
 * are kept in fields to be read afterwards, as are the input and contacts the engine delivers. The
 * settings object is one shared instance, found under a root of its own.
 */
#include "console_probe.hpp"

#include <fmt/format.h>

#include "engine/console/console_registry.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/platform/ads.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/native_host.hpp"
#include "engine/store/pref_store.hpp"

namespace eng::scenario {

ENG_DESCRIBE(ProbeRow, void) {
    t.field("num", &ProbeRow::num);
    t.field("weight", &ProbeRow::weight);
}

// The instance is built on the first call and then shared, so a value changed through the console
// stays for the rest of the process.
ProbeSettings& ProbeSettings::instance() {
    static ProbeSettings settings;
    return settings;
}

ENG_DESCRIBE(ProbeSettings, void) {
    t.field("volume", &ProbeSettings::volume);
    t.field("language", &ProbeSettings::language);
    t.field("unlocked", &ProbeSettings::unlocked);
    t.op("twice", &ProbeSettings::twice);
}

// The bool exists to run the lambda during static initialization, which puts the root in the
// registry with no call from elsewhere. The inner lambda fetches the instance when the root is
// asked for.
[[maybe_unused]] static const bool settings_root = [] {
    ConsoleRegistry::instance().add_root("probe_settings", ProbeSettings::static_type(), [] {
        return static_cast<void*>(&ProbeSettings::instance());
    });
    return true;
}();

// The axis and held state are overwritten by each update, while presses and back events are
// counted, so a short press can still be seen after later updates.
void ConsoleProbe::Update() {
    ++updates;
    axis_seen = engine().input().axis();
    action_held_seen = engine().input().action_held();
    if (engine().input().action_pressed()) ++action_presses;
    if (engine().input().back_pressed()) ++backs;
}

// Enter and exit go into the same list, so their order is kept; the name is copied into the text
// and outlasts the other object.
void ConsoleProbe::OnTriggerEnter2D(Collider2D& other) {
    contacts.push_back("enter " + other.object().name());
}

void ConsoleProbe::OnTriggerExit2D(Collider2D& other) {
    contacts.push_back("exit " + other.object().name());
}

int32_t ConsoleProbe::roll(int32_t lo, int32_t hi) {
    return engine().random().range(lo, hi);
}

void ConsoleProbe::ring(int32_t index) {
    engine().emit("sound", {{"list", "menu"}, {"index", index}});
}

void ConsoleProbe::ask_ad(bool rewarded) {
    // The answer may come after this component is destroyed, so the callback holds a Ref and tests
    // it before writing last_ad.
    Ref<ConsoleProbe> self(this);
    engine().ads().request(rewarded ? AdFormat::Rewarded : AdFormat::Interstitial,
                           [self](AdOutcome o) {
                               if (self) self->last_ad = name_of(o);
                           });
}

void ConsoleProbe::open(std::string address) {
    engine().open_url(address);
}

std::string ConsoleProbe::host(std::string call, std::string argument) {
    return engine().native().call(call, {argument});
}

void ConsoleProbe::fetch(std::string url) {
    Ref<ConsoleProbe> self(this);
    HttpRequest request;
    request.url = std::move(url);
    // Until the response comes, last_status keeps its earlier value, -1 at first.
    engine().http().send(std::move(request), [self](HttpResponse r) {
        if (self) self->last_status = r.status;
    });
}

void ConsoleProbe::save(std::string key, int32_t value) {
    engine().prefs().SetInt(key, value);
    // Save follows SetInt so that the new value is part of what is written.
    engine().prefs().Save();
}

std::string ConsoleProbe::device_time() {
    // Unscaled time keeps the device clock apart from the game's time scale; device_utc reads the
    // same source, so the two agree.
    const CivilTime t = engine().clock().local(engine().time().unscaled_time());
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                       t.minute, t.second);
}

int64_t ConsoleProbe::device_utc() {
    return engine().clock().utc_seconds(engine().time().unscaled_time());
}

ENG_DESCRIBE(ConsoleProbe, Component) {
    t.field("flag", &ConsoleProbe::flag);
    t.field("count", &ConsoleProbe::count);
    t.field("big", &ConsoleProbe::big);
    t.field("ratio", &ConsoleProbe::ratio);
    t.field("precise", &ConsoleProbe::precise);
    t.field("label", &ConsoleProbe::label);
    t.field("offset", &ConsoleProbe::offset);
    t.field("place", &ConsoleProbe::place);
    t.field("tint", &ConsoleProbe::tint);
    t.field("mood", &ConsoleProbe::mood);
    t.field("picture", &ConsoleProbe::picture);
    t.field("sound", &ConsoleProbe::sound);
    t.field("rows", &ConsoleProbe::rows);
    t.field("levels", &ConsoleProbe::levels);
    t.field("target", &ConsoleProbe::target);
    t.field("peer", &ConsoleProbe::peer);
    t.field("updates", &ConsoleProbe::updates);
    t.field("axis_seen", &ConsoleProbe::axis_seen);
    t.field("action_held_seen", &ConsoleProbe::action_held_seen);
    t.field("action_presses", &ConsoleProbe::action_presses);
    t.field("backs", &ConsoleProbe::backs);
    t.field("pauses", &ConsoleProbe::pauses);
    t.field("quits", &ConsoleProbe::quits);
    t.field("last_ad", &ConsoleProbe::last_ad);
    t.field("last_status", &ConsoleProbe::last_status);
    t.field("contacts", &ConsoleProbe::contacts);
    t.op("add", &ConsoleProbe::add);
    t.op("set_label", &ConsoleProbe::set_label);
    t.op("roll", &ConsoleProbe::roll);
    t.op("ring", &ConsoleProbe::ring);
    t.op("ask_ad", &ConsoleProbe::ask_ad);
    t.op("open", &ConsoleProbe::open);
    t.op("host", &ConsoleProbe::host);
    t.op("fetch", &ConsoleProbe::fetch);
    t.op("save", &ConsoleProbe::save);
    t.op("device_time", &ConsoleProbe::device_time);
    t.op("device_utc", &ConsoleProbe::device_utc);
}

// The list of phases grows with each pointer event, while x and y hold the position of the latest
// one, or -1 before the first.
ENG_DESCRIBE(ConsolePad, Component) {
    t.field("phases", &ConsolePad::phases);
    t.field("x", &ConsolePad::x);
    t.field("y", &ConsolePad::y);
}

}  // namespace eng::scenario
