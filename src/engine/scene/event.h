#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/fields.h"

#include <string>
#include <vector>

/// Something that a scene file can wire to operations by name: `[{object: MENU, call: Close}]`.
/// An operation is a member function without arguments in its class's `COMPONENT` list.
class Event {
public:
    /// Listeners, unlike the wiring of the scene, are left behind when the component is copied.
    void listen(Action listener) { listeners.push_back(std::move(listener)); }
    /// Drops the listeners that belong to the component.
    void stopListening(const Component* owner) {
        std::erase_if(listeners, [owner](const Action& listener) { return listener.isOwnedBy(owner); });
    }
    void operator()() const;

    friend void readField(const Data& data, Event& event, const Object* owner);
    friend void copyField(const Event& from, Event& to, const Twins& twins);

private:
    struct Wire {
        Ref<Component> target;
        Operation operation;
    };

    std::vector<Wire> wires;
    std::vector<Action> listeners;
};
