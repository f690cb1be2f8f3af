/*
 * Compares each caught message with `messageToStart` and calls `freeze` on a match; an empty field
 * never matches.
 */
#include "behaviours/messages/freeze_trigger.h"

#include "behaviours/message_match.h"

REGISTER_COMPONENT(ObjectFreeze);

void ObjectFreeze::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        freeze();
}
