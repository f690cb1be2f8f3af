/*
 * Watches for a set of messages to arrive, or of objects to reach their places, and reports it.
 * The first component strikes awaited messages off a working copy, and the second sends only when
 * the answer of `allInPlace()` changes.
 */
#include "behaviours/messages/watchers.h"

#include "behaviours/find_watched.h"

REGISTER_COMPONENT(ObjectMessageCollector);
REGISTER_COMPONENT(ObjectMessageOnPosition);

void ObjectMessageCollector::CatchMessage(const std::string& message) {
    const auto awaited = std::ranges::find(messages, message);
    if (awaited == messages.end())
        return;
    messages.erase(awaited);
    if (!messages.empty())
        return;
    SendMessage(onCompleteMessage);
    onCompleteAction();
    if (resetOnFinish)
        Reset();
}

void ObjectMessageOnPosition::whenStarted() {
    objs = findWatched(object(), objNames);
}

void ObjectMessageOnPosition::eachFrame() {
    if (allInPlace() == enterComplete)
        return;
    enterComplete = !enterComplete;
    SendMessage(enterComplete ? onEnterMessage : onExitMessage);
}

bool ObjectMessageOnPosition::allInPlace() const {
    // No objects at all count as in place; an object without a position never does.
    for (std::size_t i = 0; i < objs.size(); ++i)
        if (!objs[i] || i >= positions.size() || objs[i]->localPosition() != positions[i])
            return false;
    return true;
}
