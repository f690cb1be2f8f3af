/*
 * Slides a panel between basePos and basePos + moveTo, driven by taps, messages or direct calls.
 * The sign of dir is set when a slide begins, so a tap halfway out already turns the panel back.
 * Both targets are computed from basePos, so interrupted slides do not add up to a drift.
 */
#include "behaviours/input/moving_menu.h"

#include "behaviours/message_match.h"
#include "engine/animation/tween.h"

REGISTER_COMPONENT(ObjectMovingMenu);

void ObjectMovingMenu::whenStarted() {
    Init();
    // Read after Init, so an override may still place the panel there.
    basePos = object().localPosition();
    if (startOnAwake)
        moveFront();
}

void ObjectMovingMenu::onTapAction() {
    if (dir > 0)
        moveBack();
    else
        moveFront();
}

void ObjectMovingMenu::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        activateOnTap();
    if (matches(message, messageToFront))
        moveFront();
    if (matches(message, messageToBack))
        moveBack();
}

void ObjectMovingMenu::moveFront() {
    dir = 1;
    MoveTo(basePos + moveTo, &ObjectMovingMenu::onMoveTo);
    playAudio(audioFront);
}

void ObjectMovingMenu::moveBack() {
    dir = -1;
    MoveTo(basePos, &ObjectMovingMenu::onMoveBack);
    playAudio(audioBack);
}

void ObjectMovingMenu::MoveTo(Vec3 pos, void (ObjectMovingMenu::*completion)()) {
    tween(object()).moveTo(pos).local().seconds(moveTime).then(this, completion);
}

void ObjectMovingMenu::onMoveBack() {
    dir = 0;
    SendMessage(onMoveBackMessage);
}
