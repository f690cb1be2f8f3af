#pragma once

#include "engine/scene/object.h"

#include <string>

/// The component on the root object at which the messages of `ObjBase` arrive. This one hands each
/// message down to all that listen. The flow of scenes, which is built on this, registers a hub of
/// its own, the root, that turns the navigation messages into scene loads and passes on the rest.
class MessageHub : public Component {
public:
    COMPONENT(MessageHub, Component)

    /// Where a message that rises through the tree ends.
    virtual void MessageManager(const std::string& message) { SendMessageDown(message); }
    /// Offers the message to every active `ObjBase` below the root object; "PLAY" goes to nobody.
    void SendMessageDown(const std::string& message);

    /// Makes a class derived from this one the hub that `ObjBase::initROOT` puts on the root object.
    /// Define one as a global beside the class, as a component registers itself:
    ///
    ///     const MessageHub::Registration<ROOT> rootIsTheHub;
    template <class Hub>
    struct Registration {
        Registration() {
            addHub = [](Object& root) { root.add<Hub>(); };
        }
    };

    /// Adds the registered hub to the root object, or a plain one where no other is in the program.
    static void addTo(Object& root) { addHub(root); }

private:
    static inline void (*addHub)(Object& root) = [](Object& root) { root.add<MessageHub>(); };
};
