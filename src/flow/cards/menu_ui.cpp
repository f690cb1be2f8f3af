/*
 * Shows and hides a page by firing animator triggers and timing the change with a delayed task.
 * isOn flips when a switch begins and ieDone runs until its animation is over, so the two together
 * decide which requests are accepted. Opening lowers the music if asked and takes the touch lock;
 * closing raises the music at once but gives back the lock when the animation ends, just before
 * the callback runs. Pages enter a shared static list when created and leave it when destroyed.
 */
#include "flow/cards/menu_ui.h"

#include "core/sound_manager.h"
#include "core/touch_object.h"
#include "engine/animation/animator.h"
#include "flow/device_keys.h"

REGISTER_COMPONENT(MenuUI);

namespace {

constexpr float volumeUnderOpening = 0.2f;

void setMusicVolume(float volume) {
    if (SoundManager::MANAGER)
        SoundManager::MANAGER->setVolume(volume);
}

} // namespace

void MenuUI::Register(Ref<MenuUI> page) {
    if (std::ranges::count(menuList, page) == 0)
        menuList.push_back(page);
}

int MenuUI::OpenMenuCount() {
    const int count = std::ranges::count_if(menuList, [](const Ref<MenuUI>& page) { return page->isOn; });
    Log::info("OpenMenuCount: {}", count);
    return count;
}

void MenuUI::whenCreated() {
    if (!animator)
        animator = object().get<Animator>();
    Register(this);
    Init();
}

void MenuUI::eachFrame() {
    answerDeviceKeys(*this, &MenuUI::onAndroidEscape, &MenuUI::onAndroidHome, &MenuUI::onAndroidMenu);
}

void MenuUI::whenDisabled() {
    abandon();
}

void MenuUI::whenDestroyed() {
    abandon();
    std::erase(menuList, Ref<MenuUI>(this));
}

void MenuUI::abandon() {
    // A page that is already off leaves the volume alone, since another page may have lowered it.
    if (isOn || isSwitching())
        restoreMusic();
    ieDone.stop();
    releaseLock();
    isOn = false;
}

void MenuUI::SwitchOn(Action onOk, Action onCancel, Action onOn) {
    onOkAction = std::move(onOk);
    onCancelAction = std::move(onCancel);
    onOnAction = std::move(onOn);
    SwitchOn(onOnAction);
}

void MenuUI::SwitchOn(bool on, Action onOn) {
    if (on)
        SwitchOn(std::move(onOn));
    else
        SwitchOff();
}

void MenuUI::SwitchOn(Action onOn) {
    if (isOn || isSwitching())
        return;
    object().setActive(true);
    if (!object().isActiveInTree())
        Log::error("{} is no active", object().name());
    lowerMusic();
    PlayAudio(switchOnAudio);
    fire(triggerShow);
    // holdsLock keeps Lock and UnLock in pairs: however the page is closed or abandoned, it gives
    // back just the lock it took.
    if (lockTouchObjects && !std::exchange(holdsLock, true))
        TouchObject::Lock();
    isOn = true;
    finishAfter(switchOnDuration, &MenuUI::SwitchOnDone, std::move(onOn));
}

void MenuUI::SwitchOnDone(Action callback) {
    callback();
}

void MenuUI::SwitchOff(Action onComplete) {
    if (!isOn || isSwitching())
        return;
    restoreMusic();
    PlayAudio(switchOffAudio);
    fire(triggerHide);
    isOn = false;
    finishAfter(switchOffDuration, &MenuUI::SwitchOffDone, std::move(onComplete));
}

void MenuUI::SwitchOffDone(Action callback) {
    releaseLock();
    // A narration begun during the closing animation lowers the music after restoreMusic has run,
    // so the volume is set again.
    setMusicVolume(1);
    callback();
}

void MenuUI::finishAfter(float seconds, void (MenuUI::*done)(Action), Action callback) {
    ieDone = after(seconds, [this, done, callback] {
        // Cleared first, so that isSwitching is false inside the callback and it can open or close
        // the page again.
        ieDone = {};
        (this->*done)(callback);
    });
}

void MenuUI::OnOk() {
    Log::info("{}: OK", object().name());
    onOffAction = onOkAction;
    SwitchOff(onOkAction);
}

void MenuUI::OnCancel() {
    // The back key reaches hidden pages too; without this check they would log a cancel and
    // overwrite onOffAction.
    if (!isOn)
        return;
    Log::info("{}: Cancel", object().name());
    onOffAction = onCancelAction;
    SwitchOff(onCancelAction);
}

void MenuUI::onAndroidEscape() {
    Log::info("Menu.onAndroidEscape");
    OnCancel();
}

void MenuUI::onAndroidHome() {
    Log::info("Menu.onAndroidHome");
}

void MenuUI::onAndroidMenu() {
    Log::info("Menu.onAndroidMenu");
}

void MenuUI::PlayAudio(const Sound& clip) {
    ObjBase::PlayAudio(object(), clip);
}

void MenuUI::PlayAudio(std::string_view audioName) {
    PlayAudio(SoundClip::load(audioName));
}

void MenuUI::PlayDictorAudio(const std::string& audioName) {
    const Sound clip = SoundClip::load("dictor/" + audioName);
    PlayAudio(clip);
    if (clip)
        setMusicVolume(SoundManager::volumeUnderVoice);
}

void MenuUI::fire(const std::string& trigger) {
    if (animator)
        animator->fire(trigger);
}

void MenuUI::lowerMusic() {
    if (!muteMusicOnSwitchOn || musicLowering.isRunning() || !switchOnAudio)
        return;
    setMusicVolume(volumeUnderOpening);
    musicLowering = after(switchOnAudio->length(), [this] { restoreMusic(); });
}

void MenuUI::restoreMusic() {
    // The timer goes too, or it would set the volume again after the page has closed.
    musicLowering.stop();
    setMusicVolume(1);
}

void MenuUI::releaseLock() {
    if (std::exchange(holdsLock, false))
        TouchObject::UnLock();
}
