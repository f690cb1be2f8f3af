#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

class Animator;

/// A page that stands in the scene and is shown and hidden by its animator. While it is shown it
/// locks every touchable object, and the back key cancels it.
///
/// Requests to switch are ignored while a switch is under way. A page that is disabled or destroyed
/// counts as off: it gives back the lock and the music, and calls nobody.
class MenuUI : public Component {
public:
    Ref<Animator> animator; ///< Failing this, the one on the same object; optional.
    std::string triggerShow = "show";
    std::string triggerHide = "hide";
    Sound switchOnAudio;
    Sound switchOffAudio;
    float switchOnDuration = 0.5f;  ///< Seconds.
    float switchOffDuration = 0.5f; ///< Seconds.
    bool lockTouchObjects = true;
    bool muteMusicOnSwitchOn = false; ///< Lowers the music while `switchOnAudio` plays.
    COMPONENT(MenuUI, Component, animator, triggerShow, triggerHide, switchOnAudio, switchOffAudio,
              switchOnDuration, switchOffDuration, lockTouchObjects, muteMusicOnSwitchOn, OnOk, OnCancel)

    static void Register(Ref<MenuUI> page);
    static int OpenMenuCount();

    // The callbacks run when the animation is over.

    virtual void SwitchOn(Action onOk, Action onCancel, Action onOn);
    virtual void SwitchOn(bool on, Action onOn);
    virtual void SwitchOn(Action onOn);
    virtual void SwitchOff(Action onComplete);
    void SwitchOff() { SwitchOff(onOffAction); }
    bool IsOn() const { return isOn; }
    bool isSwitching() const { return ieDone.isRunning(); }

    virtual void OnOk();
    void OnCancel();

    void PlayAudio(const Sound& clip);
    void PlayAudio(std::string_view audioName);
    /// A narration, under which the music stays low until the page is off.
    void PlayDictorAudio(const std::string& audioName);

protected:
    virtual void Init() {}
    virtual void SwitchOnDone(Action callback);
    virtual void SwitchOffDone(Action callback);

    // These reach every running page, shown or not.
    virtual void onAndroidHome();
    virtual void onAndroidEscape();
    virtual void onAndroidMenu();

    void whenCreated() override;
    void eachFrame() override;
    void whenDisabled() override;
    void whenDestroyed() override;

    bool isOn = false; ///< Shown, or being shown.
    Action onOkAction;
    Action onCancelAction;
    Action onOnAction;
    Action onOffAction; ///< Of the last closing.

private:
    void fire(const std::string& trigger);
    void finishAfter(float seconds, void (MenuUI::*done)(Action), Action callback);
    void lowerMusic();
    void restoreMusic();
    void releaseLock();
    void abandon();

    static inline std::vector<Ref<MenuUI>> menuList;
    TaskHandle ieDone;
    TaskHandle musicLowering;
    bool holdsLock = false;
};
