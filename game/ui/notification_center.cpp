/*
 * Keeps lists of components by notification name and delivers a post by calling, on each listed
 * component's object, the operation of that name. The other posting functions build a Notification
 * and end in PostNotification(const Notification&), which chooses the argument, walks a copy of
 * the list and afterwards removes observers found gone. The shared center is made on request in
 * the current scene. The lists live in the component, so a newly made center starts with none.
 */
#include "game/ui/notification_center.hpp"

#include <algorithm>

#include "engine/console/console_registry.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/reflect/send_message.hpp"

namespace game {

namespace {

using Observer = NotificationCenter::Observer;

// The bool exists only to have an initializer that adds the console root. The callback asks for
// the center each time it is called, so it does not hold on to one that has since been replaced.
[[maybe_unused]] const bool registered = [] {
    eng::ConsoleRegistry::instance().add_root(
        "NotificationCenter", NotificationCenter::static_type(), []() -> void* {
            // A void* carries no type, so the conversion to the component base has to happen
            // before the pointer becomes one.
            eng::Component* c = NotificationCenter::DefaultCenter();
            return c;
        });
    return true;
}();

// An unset reference is tested first, since the object can only be asked through a set one. The
// second test catches a component that is still reachable while its object is already destroyed.
bool gone(const Observer& observer) {
    return !observer || observer->object().destroyed();
}

eng::json reference(const Observer& c) {
    return eng::to_json(eng::type_of<Observer>(), &c);
}

eng::Ref<NotificationCenter> default_center;

}  // namespace

ENG_DESCRIBE(Notification, void) {
    t.field("sender", &Notification::sender);
    t.field("name", &Notification::name);
    t.field("data", &Notification::data);
    t.field("quickAccessString", &Notification::quickAccessString);
}

ENG_DESCRIBE(NotificationCenter, eng::Component) {
    using C = NotificationCenter;
    // The cast picks the two-argument overload; the bare name would be ambiguous.
    t.op("AddObserver", static_cast<void (C::*)(Observer, const std::string&)>(&C::AddObserver));
    t.op("RemoveObserver", &C::RemoveObserver);
    t.op("PostNotification",
         static_cast<void (C::*)(Observer, const std::string&)>(&C::PostNotification));
    t.op("PostNotificationWithString", &C::PostNotificationWithString);
    t.op("PostNotificationWithObject", &C::PostNotificationWithObject);
    t.op("observers", &C::observers);
}

Notification::Notification(eng::Component* aSender, std::string aName)
    : sender(aSender), name(std::move(aName)) {}

Notification::Notification(eng::Component* aSender, std::string aName, eng::json aData)
    : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}

Notification::Notification(eng::Component* aSender, std::string aName, std::string aString)
    : sender(aSender), name(std::move(aName)), quickAccessString(std::move(aString)) {}

NotificationCenter* NotificationCenter::DefaultCenter() {
    // While the reference holds, the same center is returned. Once it tests empty, the code below
    // makes another in the scene that is current then, and observers of the earlier one have to
    // register again.
    if (default_center) return default_center.get();
    eng::Engine* engine = eng::Engine::current();
    eng::Scene* scene = engine ? engine->scene() : nullptr;
    if (!scene) return nullptr;
    default_center =
        scene->CreateObject("Default Notification Center").AddComponent<NotificationCenter>();
    return default_center.get();
}

void NotificationCenter::AddObserver(Observer observer, const std::string& name) {
    if (name.empty()) {
        eng::log_info("Null name specified for notification in AddObserver.");
        return;
    }
    if (!observer) return;
    // The lookup creates a missing list, so it comes after the checks: a rejected call leaves no
    // empty list behind.
    auto& list = notifications[name];
    // A component registered twice under one name is listed once and called once per post. Two
    // components of the same object are separate entries, so that object gets the call twice.
    if (std::find(list.begin(), list.end(), observer) == list.end()) list.push_back(observer);
}

void NotificationCenter::AddObserver(Observer observer, const std::string& name, Observer) {
    AddObserver(std::move(observer), name);
}

void NotificationCenter::RemoveObserver(Observer observer, const std::string& name) {
    const auto it = notifications.find(name);
    if (it == notifications.end()) return;
    std::erase(it->second, observer);
    // The name goes with its last observer, so later posts of it end at the failed lookup.
    if (it->second.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(Observer aSender, const std::string& aName) {
    PostNotification(Notification(aSender.get(), aName));
}

void NotificationCenter::PostNotification(Observer aSender, const std::string& aName,
                                          eng::json aData) {
    PostNotification(Notification(aSender.get(), aName, std::move(aData)));
}

void NotificationCenter::PostNotificationWithString(Observer aSender, const std::string& aName,
                                                    const std::string& aData) {
    PostNotification(Notification(aSender.get(), aName, aData));
}

void NotificationCenter::PostNotificationWithObject(Observer aSender, const std::string& aName,
                                                    Observer beh) {
    // The component travels in two forms: as a JSON reference under the key, which becomes the
    // operation's argument, and as itself in posted, whose object is handed to the resolver.
    Notification n(aSender.get(), aName, eng::json{{Notification::kObjectKey, reference(beh)}});
    n.posted = beh;
    PostNotification(n);
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
    if (aNotification.name.empty()) {
        eng::log_info("Null name sent to PostNotification.");
        return;
    }
    const auto it = notifications.find(aNotification.name);
    if (it == notifications.end()) return;
    // With the key present, observers get only the value under it, not the sender or the other
    // data. Otherwise the whole Notification is converted, once for all observers.
    const bool has_object =
        aNotification.data.is_object() && aNotification.data.contains(Notification::kObjectKey);
    const eng::json argument = has_object
                                   ? aNotification.data[Notification::kObjectKey]
                                   : eng::to_json(Notification::static_type(), &aNotification);
    std::vector<const eng::Object*> known;
    if (aNotification.sender) known.push_back(&aNotification.sender->object());
    if (aNotification.posted) known.push_back(&aNotification.posted->object());
    const eng::SceneResolver resolver(scene(), known);
    // A copy: an observer may register or leave while it is called.
    const std::vector<Observer> list = it->second;
    // A called operation may destroy this center, so the reference is tested before each call and
    // again before the member map is used.
    const eng::Ref<NotificationCenter> self(this);
    bool dropped = false;
    // Changes made during the loop count from the next post: with A, B and C listed, if A removes
    // C and adds D, C is still called this time and D is not.
    for (const Observer& observer : list) {
        if (!self) return;
        if (gone(observer)) {
            dropped = true;
            continue;
        }
        eng::send_message(observer->object(), aNotification.name, argument, resolver);
    }
    if (!dropped || !self) return;
    // The name is looked up again because a called operation may have erased it, which would leave
    // the earlier iterator invalid.
    const auto again = notifications.find(aNotification.name);
    if (again != notifications.end()) std::erase_if(again->second, gone);
}

std::vector<Observer> NotificationCenter::observers(const std::string& name) const {
    const auto it = notifications.find(name);
    return it == notifications.end() ? std::vector<Observer>{} : it->second;
}

}  // namespace game
