#include "core/message_hub.h"

#include "core/obj_base.h"

REGISTER_COMPONENT(MessageHub);

void MessageHub::SendMessageDown(const std::string& message) {
    if (message.empty() || message == "PLAY")
        return;
    // A copy, since the text may be a field that one of the receivers changes.
    object().broadcast<ObjBase>([text = message](ObjBase& receiver) { receiver.CatchMessage(text); });
}
