/*
 * Lays out the level slots on a strip, moves the strip by drag or arrow, and closes the map with
 * the message of the chosen level. An open slot only notes its id when tapped; Update_This follows
 * the finger, and touchRelease decides on lifting whether it was a drag, a tap on an open slot or
 * a tap on a locked one. Page moves go through moveTo, which freezes the map until moveToComplete.
 * Targets are counted from startPos, so it may change only when the strip has come to rest.
 */
#include "screens/level_map.h"

#include "behaviours/motion/scale_pulse.h"
#include "core/settings.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "flow/cards/menu.h"
#include "flow/public.h"
#include "screens/level_message.h"
#include "screens/map_slot.h"
#include "services/ads/banner.h"

REGISTER_COMPONENT(GameIndex);
// The flag is static and outlives the screen, so a reset of the game has to set it back.
const Resets::Entry GameIndex::startsAfresh(Resets::Stage::game, [] { firstStart = true; });

namespace {

constexpr int slotsPerPage = 8;
constexpr float slideSeconds = 0.5f;
constexpr float longestTap = 20; ///< In scene units; a touch that moves the strip further is a drag.
constexpr float disabledAlpha = 0.3f;
constexpr float pulseScale = 1.05f;
constexpr float signDepth = -5;
constexpr float exitAdDelay = 1; ///< Seconds.

// A locked slot shakes its head: swings that die away.
constexpr float shakeSeconds = 0.5f;
constexpr float shakeDegrees = 9;
constexpr float shakeSwings = 3;
// Meanwhile the hand grows a little and shrinks back twice.
constexpr float beckonSeconds = 0.9f;
constexpr float beckonGrowth = 0.3f;
constexpr float beckonSwells = 2;

} // namespace

// Set-up.

void GameIndex::Init() {
    GameWebStoreSupport::Init();
    // The level just left is preferred, and must be read before currLevel is cleared below.
    // Without one, the last level index is used.
    lastLevelIndex = currLevel ? LEVELS::GetLevelIndex(currLevel->id) : LEVELS::GetLastLevelIndex();
    currLevel = nullptr;
    initSlots();

    slider = required(sliderName);
    startPos = slider->localPosition();
    arrowLeft = getArrow("arrow-left", {this, &GameIndex::onLeft});
    arrowRight = getArrow("arrow-right", {this, &GameIndex::onRight});
    Menu::attachTapAction(object(), "button-other", {this, &GameIndex::onOtherApps});
    // startPos is still the first page here, so the count is the page number itself: level index
    // 10 gives 10 / 8 = 1, one page to the left. An index of -1 is raised to 0.
    moveTo(pagesOn(std::max(lastLevelIndex, 0) / slotsPerPage));
}

void GameIndex::initSlots() {
    items = GetChilds(object(), itemsContainerName);
    for (int index = 0; index < std::ssize(items); ++index) {
        if (const RecordLevel* level = LEVELS::GetLevel(index))
            items[index]->getOrAdd<GameIndexItem>()->Init(*level, {this, &GameIndex::onTapItem});
        else
            items[index]->setActive(false);
        if (index == lastLevelIndex)
            highlight(*items[index]);
    }
    pointAt(LEVELS::GetLastLevelIndex());
}

void GameIndex::highlight(Object& slot) {
    const Ref<ObjectScale> pulse = slot.add<ObjectScale>();
    pulse->startOnAwake = pulse->loop = true;
    pulse->scaleTo = pulseScale;
}

// The pulse stays on the level just left, but the hand shows a child who cannot read where to go
// on: the level after the last one won.
void GameIndex::pointAt(int levelIndex) {
    const Ref<Object> marker = findWithNameDeep("marker");
    if (!marker || levelIndex < 0 || levelIndex >= std::ssize(items))
        return;
    // Keeping the local pose gives the hand the same offset from whichever slot it is put on.
    marker->setParent(*items[levelIndex], Keep::localPose);
    marker->setActive(true);
}

Ref<TouchObject> GameIndex::getArrow(std::string_view arrowName, Action onTouch) {
    const Ref<TouchObject> arrow = required<TouchObject>(arrowName);
    arrow->onTouchActionExtern = std::move(onTouch);
    return arrow;
}

void GameIndex::addSign(Vec3 pos, const std::string& signName) {
    // Only x and y come from the caller; the depth is fixed. A template that yields nothing adds
    // no sign.
    if (const Ref<Object> sign = Templates::create(signName, slider))
        sign->setLocalPosition({pos.x, pos.y, signDepth});
}

void GameIndex::CheckStartInterstitial() {
    // The first showing skips the base class's advertisement step. Go clears the flag, so it has
    // to run after this.
    if (firstStart)
        DownDarkness();
    else
        Game::CheckStartInterstitial();
}

void GameIndex::Go() {
    Game::Go();
    if (std::exchange(firstStart, false))
        SoundStartPlay();
}

// Paging.

float GameIndex::MaxDist() const {
    // The cast keeps the fraction: 20 slots give 2.5 - 1 = 1.5, rounded up to 2 page widths, for
    // three pages. Integer division would lose the last, partly filled page.
    return pagesDX * ceilToInt(static_cast<double>(items.size()) / slotsPerPage - 1);
}

Vec3 GameIndex::pagesOn(int count) const {
    return startPos - Vec3(count * pagesDX, 0, 0);
}

void GameIndex::turnPages(int count) {
    if (!started || frozen)
        return;
    // Touching an arrow must not also open a slot noted earlier.
    tapedID.clear();
    moveTo(pagesOn(count));
}

void GameIndex::moveTo(Vec3 pos) {
    freeze();
    lastTouchPoint = NULL_VECTOR2; // A drag that ran into an arrow is over.
    // The arrows are judged by the target, not by where the strip is now. The first page lies at x
    // = 0 and the last at -MaxDist(), and at each end the arrow leading outwards goes dim.
    arrowEnable(arrowLeft, pos.x < 0);
    arrowEnable(arrowRight, pos.x > -MaxDist());
    tween(slider).moveTo(pos).local().seconds(slideSeconds).then(this, &GameIndex::moveToComplete);
}

void GameIndex::moveToComplete() {
    unfreeze();
    startPos = slider->localPosition();
}

void GameIndex::arrowEnable(Ref<TouchObject> arrow, bool enabled) {
    arrow->SetAlpha(enabled ? 1 : disabledAlpha);
    // A dimmed arrow must not take touches, so its collider goes off with it.
    arrow->object().get<Collider>()->setEnabled(enabled);
}

void GameIndex::Update_This() {
    if (!started || frozen)
        return;
    // While touches are locked the finger counts as lifted, which ends a drag under way through
    // touchRelease.
    const Vec2 point = TouchObject::isLocked() ? NULL_VECTOR2 : TouchObject::getTouchPointScreen();
    const Vec2 last = std::exchange(lastTouchPoint, point);
    const std::int64_t finger = Input::fingers().empty() ? -1 : Input::fingers().front().id;
    const bool sameFinger = std::exchange(draggingFinger, finger) == finger;
    if (point == NULL_VECTOR2) {
        if (last != NULL_VECTOR2)
            touchRelease(last);
    } else if (last == NULL_VECTOR2) {
        tapedID.clear(); // A slot that was tapped during a slide must not open at some later touch.
    } else if (sameFinger) {
        slider->moveBy({TouchObject::screenToWorldX(point.x - last.x), 0, 0});
    }
}

void GameIndex::touchRelease(Vec2 screenPoint) {
    const float x = slider->localPosition().x;
    const float drag = startPos.x - x;
    if (std::abs(drag) > longestTap) {
        // Any real drag turns at least one page. From x = 0 to -300 with pages of 1363, the share
        // of 0.22 rounds up to 1 and the strip goes on to -1363. Dragging past either end gives a
        // count of 0, which slides it back to where it began.
        const int pages = ceilToInt(std::abs(drag) / pagesDX);
        const bool withinMap = x <= 0 && x > -MaxDist();
        moveTo(pagesOn(!withinMap ? 0 : drag > 0 ? pages : -pages));
        return;
    }
    // A tap may have shifted the strip by up to longestTap, which is undone at once without a
    // slide.
    slider->setLocalPosition(startPos);
    if (!tapedID.empty())
        activateItem(tapedID);
    else if (const Ref<Object> locked = lockedSlotAt(TouchObject::screenToWorld2(screenPoint)))
        answerLocked(locked);
}

// Locked levels. Their colliders are off, so the map finds them by their boxes.

Ref<Object> GameIndex::lockedSlotAt(Vec2 point) const {
    for (const Ref<Object>& slot : items) {
        const auto box = slot->isActiveInTree() ? slot->get<BoxCollider>() : nullptr;
        if (!box || box->isEnabled())
            continue;
        // The test is made in the slot's own space, so its scale and angle are allowed for. A box
        // 100 wide centred on 10 takes x from -40 to 60.
        const Vec2 fromCentre = Vec2(slot->toLocal({point, slot->position().z}) - box->localCentre());
        if (glm::all(glm::lessThanEqual(glm::abs(fromCentre), Vec2(box->localSize()) / 2.0f)))
            return slot;
    }
    return nullptr;
}

void GameIndex::answerLocked(Ref<Object> slot) {
    if (!onKillMessage.empty())
        return;
    playAudio(lockedSound);
    shaking.stop();
    shaking = startTask(shake(slot));
    // This is the level that carries the hand, as in initSlots, and not lastLevelIndex, which may
    // be the level just left.
    const int next = LEVELS::GetLastLevelIndex();
    if (next < 0 || next >= std::ssize(items))
        return;
    // Recovers the page from the resting place: -2726 / -1363 gives 2, with rounding to absorb
    // small float errors. pagesOn wants a difference, so a level on page 0 is then reached with a
    // count of -2.
    const int pageNow = roundHalfEven(-startPos.x / static_cast<float>(pagesDX));
    if (const int pageOfNext = next / slotsPerPage; pageOfNext != pageNow)
        moveTo(pagesOn(pageOfNext - pageNow));
    if (const Ref<Object> marker = findWithNameDeep("marker"); marker && marker->isActiveInTree()) {
        beckoning.stop();
        beckoning = startTask(beckon(marker));
    }
}

Task GameIndex::shake(Ref<Object> slot) {
    const float began = now();
    for (float share = 0; slot && share < 1; share = (now() - began) / shakeSeconds) {
        // The swing shrinks as the share grows. The first peak comes at share 1/12, where the sine
        // is 1 and the angle 9 * 11/12 = 8.25 degrees.
        slot->setLocalAngle(shakeDegrees * (1 - share) *
                            std::sin(share * shakeSwings * 2 * glm::pi<float>()));
        co_await Wait::nextFrame();
    }
    // The loop ends before it draws share 1, so the upright pose is set here. The slot is tested
    // again because it may vanish during a wait.
    if (slot)
        slot->setLocalAngle(0);
}

Task GameIndex::beckon(Ref<Object> marker) {
    const float began = now();
    for (float share = 0; marker && share < 1; share = (now() - began) / beckonSeconds) {
        // The absolute value turns both halves of the sine into growth, so the hand never shrinks
        // below its own size; at share 0.25 and 0.75 the scale reaches 1.3.
        const float swell = beckonGrowth * std::abs(std::sin(share * beckonSwells * glm::pi<float>()));
        marker->setLocalScale(Vec3(1 + swell, 1 + swell, 1));
        co_await Wait::nextFrame();
    }
    if (marker)
        marker->setLocalScale(Vec3(1));
}

// Leaving.

void GameIndex::onTapItem(std::string level_id) {
    if (started)
        tapedID = std::move(level_id);
}

void GameIndex::activateItem(const std::string& level_id) {
    // Once a closing message is set the map is on its way out, and a later tap must not replace
    // it.
    if (onKillMessage.empty())
        Close(messageToOpen(level_id));
}

void GameIndex::onOtherApps() {
    Log::info("other apps");
    Close(MESSAGE_OTHER_APPS);
}

void GameIndex::onAndroidEscape() {
    if (menuExit || pauseCount > 0 || isLoginDialogUp())
        return; // The key is theirs.
    menuExit = PUBLIC::GetMenu("MENU-EXIT", PUBLIC::mainCamera())->get<Menu>();
    // Clearing menuExit when the menu closes is what lets the key open it again.
    menuExit->onKillAction = {this, &GameIndex::onMenuExitClose};
    menuExit->Activate();
    menuExit->object().setParent(object());
    // A second press while the delay runs must not queue another advertisement.
    if (BANNER::ShowAdsOnExit() && !ieShowAds.isRunning())
        ieShowAds = after(exitAdDelay, [this] { showExitAdvertisement(); });
}

void GameIndex::showExitAdvertisement() {
    // Both conditions are tested when the delay is over, since they may have changed since the key
    // was pressed.
    if (Settings::get().advertising && BANNER::HasInterstitial())
        BANNER::ShowInterstitial();
}
