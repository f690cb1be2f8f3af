/*
 * Calls wired operations and then listeners, and fills the wires from scene data or from the event
 * of a copied component.
 */
#include "engine/scene/event.h"

#include "engine/scene/object.h"

void Event::operator()() const {
    // An operation may change this event or destroy the component that holds it, so the loops run
    // over a copy and test each target just before its call.
    const Event unchanging = *this;
    for (const Wire& wire : unchanging.wires)
        if (wire.target)
            wire.operation(*wire.target);
    for (const Action& listener : unchanging.listeners)
        listener();
}

void readField(const Data& data, Event& event, const Object* owner) {
    const auto readWire = [owner](const Data& wire) -> Event::Wire {
        const Object& target = findReferred(wire.at("object"), owner);
        const Data& call = wire.at("call");
        // When several components offer the operation, the first one on the object gets the wire.
        for (const Ref<Component>& component : target.getAll<Component>())
            if (const Operation operation = component->componentType().findOperation(call.text()))
                return {component, operation};
        call.fail(fmt::format("'{}' has no operation '{}'", target.name(), call.text()));
    };
    event.wires.clear();
    for (const Data& wire : data.items())
        event.wires.push_back(readWire(wire));
}

void copyField(const Event& from, Event& to, const Twins& twins) {
    to.wires = from.wires;
    for (Event::Wire& wire : to.wires)
        wire.target = twins.of(wire.target);
}
