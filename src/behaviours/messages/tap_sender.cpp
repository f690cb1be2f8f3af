/*
 * Works by overwriting `onTapMessage`: it begins as the first entry, becomes the entry at `count`
 * on each tap and is emptied once `count` reaches the list's size.
 */
#include "behaviours/messages/tap_sender.h"

#include "behaviours/switch_collider.h"

REGISTER_COMPONENT(ObjectMessageSender);

void ObjectMessageSender::whenCreated() {
    if (!onTapMessageSet.empty())
        onTapMessage = onTapMessageSet.front();
}

void ObjectMessageSender::onTapAction() {
    if (onTapMessageSet.empty())
        return;
    if (count < onTapMessageSet.size()) {
        onTapMessage = onTapMessageSet[count++];
    } else {
        onTapMessage.clear();
        switchCollider(object(), false);
    }
}
