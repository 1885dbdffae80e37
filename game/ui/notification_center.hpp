#pragma once
// A named-message hub. Components register under a notification name; a post of that name
// calls the operation of the same name (as its type describes it) on every registered
// component's object, in registration order. The operation takes the posted component when
// the post carries one under "_PostNotificationObject", else the whole Notification, or
// nothing at all. There is one default center for the whole game.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

/// What observers receive. `data` is a JSON object of values (components as references),
/// or null when the post had none.
struct Notification {
    ENG_RECORD(Notification)
    static constexpr const char* kObjectKey = "_PostNotificationObject";

    Notification() = default;
    Notification(eng::Component* aSender, std::string aName);
    Notification(eng::Component* aSender, std::string aName, eng::json aData);
    Notification(eng::Component* aSender, std::string aName, std::string aString);

    eng::Ref<eng::Component> sender;
    std::string name;
    eng::json data;
    std::string quickAccessString;
    /// The component under kObjectKey, so that a call reaches it even among same-named copies.
    eng::Ref<eng::Component> posted;
};

class NotificationCenter : public eng::Component {
    ENG_COMPONENT(NotificationCenter)
public:
    /// The shared center, made on first use on a new object "Default Notification Center" in
    /// the running scene; null without one.
    static NotificationCenter* DefaultCenter();

    using Observer = eng::Ref<eng::Component>;
    std::map<std::string, std::vector<Observer>> notifications;

    void AddObserver(Observer observer, const std::string& name);
    /// `sender` is accepted and not used.
    void AddObserver(Observer observer, const std::string& name, Observer sender);
    void RemoveObserver(Observer observer, const std::string& name);

    void PostNotification(Observer aSender, const std::string& aName);
    void PostNotification(Observer aSender, const std::string& aName, eng::json aData);
    void PostNotificationWithString(Observer aSender, const std::string& aName,
                                    const std::string& aData);
    void PostNotificationWithObject(Observer aSender, const std::string& aName, Observer beh);
    void PostNotification(const Notification& aNotification);

    /// The observers listed under `name` (empty when none), destroyed ones included.
    std::vector<Observer> observers(const std::string& name) const;
};

}  // namespace game
