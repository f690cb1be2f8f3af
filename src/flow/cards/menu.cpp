/*
 * Carries a card from opening to closing and binds its buttons. `Activate` slides it in and
 * `GoMenu` then binds the standard buttons; a button stores a message or an action, `Close` slides
 * the card out, and `Kill` delivers what is left before hiding or deleting it. `toKill` links the
 * two halves: handlers raise it and `eachFrame` acts on it. All cards share `Game::pauseCount`,
 * raised while they are enabled.
 */
#include "flow/cards/menu.h"

#include "core/sprites/sprite_2d.h"
#include "core/touch_object.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "flow/cards/stand_in.h"
#include "flow/device_keys.h"
#include "flow/game.h"

REGISTER_COMPONENT(Menu);

namespace {
const Vec3 aboveTheScreen{0, 1000, 0};
}

void Menu::whenCreated() {
    object().setHold(Hold::ignores);
    content = object().find("CONTENT");
    bg = object().find("bg");
    bgSprite = bg->get<Sprite2D>();
    // Read before any fade changes it, as `Activate` fades back to this value.
    bgAlfa = bgSprite->getAlfa();
}

void Menu::whenEnabled() {
    ++Game::pauseCount;
}

void Menu::whenDisabled() {
    // A count and not a flag: with two cards open, closing one leaves 1 and the level stays
    // paused. It never drops below zero.
    Game::pauseCount = std::max(Game::pauseCount - 1, 0);
}

void Menu::whenStarted() {
    init();
    // Bound after `init`, so this replaces a tap action that `init` gave to the same button.
    attachTapAction(object(), "button-close", {this, &Menu::onClose});
}

void Menu::Activate() {
    standIn(true);
    object().setActive(true);
    content->setLocalPosition(aboveTheScreen);
    // With `moveTime` 1 the slide takes 0.7 s and the background's fade 0.3 s. The standard
    // buttons are bound at the end of the slide, so on the first opening they choose nothing
    // before that.
    tween(content).moveTo({}).local().seconds(moveTime * 0.7f).ease(Ease::linear).then(this, &Menu::GoMenu);
    SetAlpha(bg, 0);
    tween(bg).fadeTo(bgAlfa).seconds(moveTime * 0.3f);
    playAudio(onOpenSound);
    onActivate();
}

// Runs at each opening and replaces tap actions that `init` gave to these names. The handlers are
// virtual, so a derived card changes a button by overriding its handler.
void Menu::GoMenu() {
    attachTapAction("button-replay", {this, &Menu::onReplay});
    attachTapAction("button-exit", {this, &Menu::onExit});
    attachTapAction("button-back", {this, &Menu::onBack});
    attachTapAction("button-next", {this, &Menu::onNext});
    attachTapAction("button-menu", {this, &Menu::onMain});
    attachTapAction("button-start", {this, &Menu::onStart});
    Go();
}

void Menu::eachFrame() {
    // Closing waits for this step, so a card does not start to close in the middle of the tap or
    // message that asked for it. Keys and clips are skipped in that frame.
    if (toKill) {
        Close();
        return;
    }
    answerDeviceKeys(*this, &Menu::onAndroidEscape, &Menu::onAndroidHome, &Menu::onAndroidMenu);
    playClipPlaySet();
    Update_This();
}

void Menu::CatchMessage(const std::string& message) {
    if (std::ranges::count(messagesToClose, message))
        toKill = true;
    CatchMessage_This(message);
}

void Menu::onAndroidHome() {
    Log::debug("Menu.onAndroidHome");
}

void Menu::onAndroidEscape() {
    Log::debug("Menu.onAndroidEscape");
    onMain();
}

void Menu::onAndroidMenu() {
    Log::debug("Menu.onAndroidMenu");
}

void Menu::choose(std::string message) {
    // Just stored; whether it goes out at the start or the end of the slide is settled in `Close`.
    onKillMessage = std::move(message);
    toKill = true;
}

void Menu::closeWith(Action action) {
    onKillAction = std::move(action);
    Close();
}

void Menu::onSettings() {
    closeWith({this, &Menu::openSettings});
}

bool Menu::leavesTheScene(std::string_view message) {
    return message == MESSAGE_MAIN || message == MESSAGE_REPLAY || message == MESSAGE_NEXT;
}

void Menu::standIn(bool open) {
    for (const Ref<StandIn>& puppet : object().getInTree<StandIn>(Search::all))
        puppet->setEnabled(open);
}

void Menu::Close() {
    toKill = false;
    standIn(false);
    // Taking the message out leaves an empty one for `Kill`, so it is not sent twice.
    if (leavesTheScene(onKillMessage))
        SendMessage(std::exchange(onKillMessage, ""));
    tween(content).moveTo(aboveTheScreen).local().seconds(moveTime * 0.5f).ease(Ease::linear);
    // `Kill` hangs on the longer of the two: with `moveTime` 1 the content is out after 0.5 s and
    // the fade ends at 0.7 s.
    tween(bg).fadeTo(0).seconds(moveTime * 0.7f).ease(Ease::linear).then(this, &Menu::Kill);
    onClosing();
    playAudio(onCloseSound);
}

void Menu::Kill() {
    toKill = false;
    SendMessage(std::exchange(onKillMessage, ""));
    // The action is taken out before it is called, so a hidden card that opens again does not
    // repeat it, and one set during the call is not wiped afterwards.
    std::exchange(onKillAction, {})();
    if (const auto former = std::exchange(onKillUnhide, nullptr))
        former->get<Menu>()->Activate();
    // Last, because the steps above still use the card's members.
    if (hideble)
        object().setActive(false);
    else
        Delete();
}

void Menu::PlayAudioSet(Ref<SoundSource> source, const std::vector<Sound>& clips) {
    clipPlaySource = source;
    clipPlaySet.assign(clips.begin(), clips.end());
    // `playClipPlaySet` uses the front clip unchecked, so nulls must not get into the queue. Clips
    // left from an earlier call are replaced.
    std::erase(clipPlaySet, nullptr);
}

void Menu::playClipPlaySet() {
    // Waits for both the source and the card's own sound, then starts a single clip; the next one
    // has its turn in a later frame.
    if (clipPlaySet.empty() || !clipPlaySource || clipPlaySource->isPlaying() || IsAudioPlaying())
        return;
    clipPlaySource->clip = clipPlaySet.front();
    clipPlaySource->play();
    Log::debug("playClipPlaySet {}", clipPlaySet.front()->name());
    clipPlaySet.pop_front();
}

std::vector<Ref<Object>> Menu::attachTapAction(const std::string& objName, const Action& action) {
    // The static overload sets the action only where a `TouchObject` exists, so it has to be added
    // first.
    for (const Ref<Object>& button : findWithNameDeepSet(objName))
        button->getOrAdd<TouchObject>();
    return attachTapAction(object(), objName, action);
}

std::vector<Ref<Object>> Menu::attachTapAction(Ref<Object> objParent, const std::string& objName,
                                               const Action& action) {
    const auto buttons = findWithNameDeepSet(objParent, objName);
    for (const Ref<Object>& button : buttons)
        attachTapAction(button, action);
    return buttons;
}

void Menu::attachTapAction(Ref<Object> obj, const Action& action) {
    if (!obj)
        return;
    // Without a `TouchObject` the action is dropped, though the collider below is still added.
    if (const auto touchable = obj->get<TouchObject>())
        touchable->onTapActionExtern = action;
    if (!obj->get<Collider>())
        obj->add<BoxCollider>();
}

std::vector<Ref<Object>> Menu::attachTouchAction(const std::string& objName, const Action& action) {
    return AttachTouchAction(object(), objName, action);
}

std::vector<Ref<Object>> Menu::AttachTouchAction(Ref<Object> objParent, const std::string& objName,
                                                 const Action& action) {
    const auto buttons = findWithNameDeepSet(objParent, objName);
    for (const Ref<Object>& button : buttons)
        AttachTouchAction(button, action);
    return buttons;
}

Ref<Object> Menu::AttachTouchAction(Ref<Object> obj, const Action& action) {
    if (const auto touchable = obj ? obj->get<TouchObject>() : nullptr)
        touchable->onTouchActionExtern = action;
    return obj;
}
