/*
 * Implements buttons that change their look with their state. One kind replaces a child template,
 * one switches the picture of its own sprite, and one sets both a picture and the font of a label.
 * The first two count through stateNames and wrap to 0, while the last keeps a plain on or off.
 */
#include "behaviours/input/buttons.h"

#include "core/sprites/sprite_texture_map_2d.h"
#include "core/text/object_text.h"
#include "engine/scene/templates.h"

REGISTER_COMPONENT(ObjectButtonClass);
REGISTER_COMPONENT(ObjectButton);
REGISTER_COMPONENT(ObjectButtonSprite);
REGISTER_COMPONENT(ObjectButtonText);

void ObjectButton::whenStarted() {
    Delete(object().child(0));
    state = getState(stateNum);
    started = true;
    Init();
}

void ObjectButton::onTapAction() {
    updateState();
    onTap();
}

void ObjectButton::SetState(bool on) {
    if (isPressed() == on)
        return;
    // One before the wanted state, since updateState steps first: on becomes 1, or wraps to 0 if
    // there is a single state, and off becomes 0.
    stateNum = on ? 0 : -1;
    updateState();
}

void ObjectButton::updateState() {
    if (++stateNum >= std::ssize(stateNames))
        stateNum = 0;
    // Before the start only the number changes; whenStarted then builds the picture for it.
    if (!started)
        return;
    deleteState(state);
    state = getState(stateNum);
}

Ref<Object> ObjectButton::getState(int n) const {
    const Ref<Object> picture = Templates::create(stateNames.at(n), object());
    if (picture) {
        // Local scale 1, so that the picture keeps the button's size however the panels above the
        // button are scaled, even at 0 while they grow in.
        picture->setLocalPosition({0, 0, 0});
        picture->setLocalRotation({});
        picture->setLocalScale(Vec3(1));
    }
    return picture;
}

void ObjectButtonSprite::whenCreated() {
    spr = object().get<SpriteTextureMap2D>();
}

void ObjectButtonSprite::onTapAction() {
    if (isEnabled())
        updateState();
}

void ObjectButtonSprite::setState(int n) {
    // Numbers past the end fall back to 0; a negative one is not caught here and makes at() throw.
    stateNum = n < std::ssize(stateNames) ? n : 0;
    spr->showPicture(stateNames.at(stateNum));
}

// Lets others set the look without a tap: for onTapMessage "music", "music-ON" shows picture 1.
void ObjectButtonSprite::CatchMessage(const std::string& message) {
    if (message == onTapMessage + "-OFF")
        setState(0);
    else if (message == onTapMessage + "-ON")
        setState(1);
}

void ObjectButtonText::whenStarted() {
    button = object().get<SpriteTextureMap2D>();
    if (const Ref<Object> label = findWithNameDeep("txt"))
        txt = label->get<ObjectText>();
    SetState(onAwakeOn);
}

void ObjectButtonText::onTapAction() {
    SetState(!stateOn);
    onTap();
}

void ObjectButtonText::SetState(bool on) {
    stateOn = on;
    if (!button || !txt) {
        // Before whenStarted has found the sprite and label, the wish is stored here, and
        // whenStarted applies it.
        onAwakeOn = on;
        return;
    }
    // An empty name leaves the current picture, so a button may change its font alone.
    if (const std::string& picture = on ? buttonOn : buttonOff; !picture.empty())
        button->showPicture(picture);
    txt->fontType = on ? typeOn : typeOff;
    txt->redraw();
}
