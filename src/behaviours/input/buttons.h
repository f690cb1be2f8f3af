#pragma once

#include "core/text/font.h"
#include "core/touch_object.h"

class ObjectText;
class SpriteTextureMap2D;

/// A button that is on or off. A tap changes the state before anything else happens.
class ObjectButtonClass : public TouchObject {
public:
    bool onAwakeOn = false; ///< The state in which an `ObjectButtonText` starts.
    COMPONENT(ObjectButtonClass, TouchObject, onAwakeOn)

    virtual void SetState(bool /*on*/) {}
    virtual bool GetState() const { return false; }

protected:
    /// After a tap has changed the state.
    virtual void onTap() {}
};

/// Shows its state by a child made from a template. The first child that the scene gives it is a
/// placeholder, and is deleted. Every state but the first counts as on.
class ObjectButton : public ObjectButtonClass {
public:
    std::vector<std::string> stateNames{"off", "on"}; ///< Templates; at least one.
    int stateNum = 0;
    COMPONENT(ObjectButton, ObjectButtonClass, stateNames, stateNum)

    void SetState(bool on) override;
    bool GetState() const override { return isPressed(); }
    bool isPressed() const { return stateNum > 0; }
    /// Steps to the next state.
    void updateState();
    /// Makes the picture of a state below the button; empty when there is no such template.
    Ref<Object> getState(int n) const;
    static void deleteState(Ref<Object> obj) { Delete(obj); }

protected:
    /// Once the first state is shown.
    virtual void Init() {}

    void whenStarted() override;
    void onTapAction() override;

private:
    Ref<Object> state;
    bool started = false;
};

/// Steps through pictures of its own sprite. Its tap message with "-OFF" or "-ON" after it sets
/// the first or the second.
class ObjectButtonSprite : public TouchObject {
public:
    std::vector<std::string> stateNames{"off", "on"}; ///< Frames; at least one.
    int stateNum = 0;
    COMPONENT(ObjectButtonSprite, TouchObject, stateNames, stateNum)

    /// Past the last state comes the first.
    void setState(int n);
    void updateState() { setState(stateNum + 1); }
    int GetState() const { return stateNum; }
    bool isPressed() const { return stateNum > 0; }
    static void deleteState(Ref<Object> obj) { Delete(obj); }
    void CatchMessage(const std::string& message) override;

protected:
    void whenCreated() override;
    void onTapAction() override;

private:
    Ref<SpriteTextureMap2D> spr;
};

/// Changes its own picture, and the font of the label "txt" below it.
class ObjectButtonText : public ObjectButtonClass {
public:
    FONT::FontType typeOn = FONT::FontType::BASE;
    FONT::FontType typeOff = FONT::FontType::BASE;
    std::string buttonOn, buttonOff; ///< Frames.
    COMPONENT(ObjectButtonText, ObjectButtonClass, typeOn, typeOff, buttonOn, buttonOff)

    void SetState(bool on) override;
    bool GetState() const override { return stateOn; }

protected:
    void whenStarted() override;
    void onTapAction() override;

private:
    Ref<SpriteTextureMap2D> button;
    Ref<ObjectText> txt;
    bool stateOn = false;
};
