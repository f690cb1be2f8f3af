/*
 * Turns taps into climbs and jumps, each of them a tween that ends in `onTarget`. That method is
 * also reached by a catch in mid-jump and by the return after a fall, and it decides what follows
 * from the target and from `jumping`. A jump that meets nothing becomes a fall, after which the
 * jumper is put back on `lastTarget` unless the mistakes are used up. `jumping` and `climbing`
 * shut out further moves until the current one is over.
 */
#include "games/runner/rope_jump.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameRopeJump);

namespace {

constexpr float scrollSeconds = 0.5f;
constexpr float fallenY = -1000;

} // namespace

void GameRopeJump::Init() {
    player = required(playerName)->getOrAdd<ClipPlayer>();
    playerCore = jumper().find(playerCoreName);
    playerBaseRotation = jumper().rotation();
    lastTarget = jumper().parent();
    finishTarget = required(finishTargetName);
    PlayAnimation(player, clipIdlePoint);
    location = required(locationName);
    targetsContainer = location->find(targetsContainerName);
    targets = targetsContainer->children();

    Menu::attachTapAction(object(), "button-up", duringPlay(&GameRopeJump::onUp));
    Menu::attachTapAction(object(), "button-down", duringPlay(&GameRopeJump::onDown));
    Menu::attachTapAction(object(), "button-jump", duringPlay(&GameRopeJump::onJump));

    // Measured from `lastTarget` to `finishTarget`, so both must be set by now.
    finishDist = getFinishDist();
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(roundHalfEven(finishDist), 0);
    mistakes.begin(failCountMax, interFace, required<ProgressBar>("PROGRESS-FAIL"));
}

void GameRopeJump::StartGame() {
    Game::StartGame();
    playerBaseX = jumper().position().x;
}

Object& GameRopeJump::jumper() const {
    return player->object();
}

float GameRopeJump::getFinishDist() const {
    return std::max(0.0f, finishTarget->position().x - lastTarget->position().x);
}

void GameRopeJump::onUp() {
    if (lastTarget->parent() != targetsContainer)
        onClimp(lastTarget->parent());
}

void GameRopeJump::onDown() {
    // The jumper is a child of its hold too, and must not be taken for the next segment.
    for (const Ref<Object>& lower : lastTarget->children())
        if (lower.get() != &jumper())
            return onClimp(lower);
}

void GameRopeJump::onClimp(Ref<Object> target) {
    if (isBusy())
        return;
    Log::info("target: {}", target->name());
    climbing = true;
    PlayAnimation(player, clipClimpUp);
    playAudio(onClimbAudio);
    // The tween ends at the local origin of the new parent, so the parent has to change first.
    jumper().setParent(target);
    tween(jumper())
        .moveTo({0, 0, jumper().localPosition().z})
        .local()
        .seconds(clipClimpUp->length())
        .ease(Ease::linear)
        .then(this, [this, target] { onTarget(target); });
}

void GameRopeJump::onJump() {
    if (isBusy())
        return;
    jumping = true;
    jumper().setParent(location);
    jumper().setRotation(playerBaseRotation);
    // Otherwise the jump would at once catch the rope it leaves. `lastTarget` itself stays set,
    // for the return after a fall.
    retire(lastTarget);
    PlayAnimation(player, clipJump);
    playAudio(onJumpAudio);
    tween(jumper())
        .moveTo(jumper().localPosition() + Vec3(jumpDist, 0, 0))
        .local()
        .seconds(clipJump->length())
        .ease(Ease::linear)
        .then(this, &GameRopeJump::onJumpComplete);
}

void GameRopeJump::Update_This() {
    if (!isPlaying() || !jumping)
        return;
    // Looks in every frame, so a target can be caught on the way, and even during a fall, as
    // `jumping` is still set then.
    if (const auto target = getNearTarget()) {
        Log::info("target catched: {}", target->name());
        onTarget(target);
    }
}

Ref<Object> GameRopeJump::getNearTarget() const {
    for (const Ref<Object>& target : targets)
        if (const auto near = getNear(target))
            return near;
    return nullptr;
}

Ref<Object> GameRopeJump::getNear(Ref<Object> obj) const {
    // The upper segment is asked before those below it, and wins when several are within reach.
    if (reaches(*obj))
        return obj;
    for (const Ref<Object>& child : obj->children())
        if (const auto near = getNear(child))
            return near;
    return nullptr;
}

/// A box collider widens a target's reach.
bool GameRopeJump::reaches(const Object& obj) const {
    const Vec3 core = playerCore->position();
    const float distance = distanceXY(core, obj.position());
    if (distance <= playerRadius)
        return true;
    const auto box = obj.get<BoxCollider>();
    if (!box || distance >= std::max(2 * playerRadius, glm::length(box->localSize())))
        return false;
    // How far the core lies beyond the box's faces, in the target's own axes, so a tilted rope is
    // judged rightly. With a radius of 50, a centred box of 20 by 200 and a core 60 aside and 80
    // down, this gives 50 and -20: within reach.
    const Vec3 outside = glm::abs(obj.toLocal(core) - box->localCentre()) - box->localSize() / 2.0f;
    return outside.x <= playerRadius && outside.y <= playerRadius;
}

void GameRopeJump::onTarget(Ref<Object> target) {
    // A catch may come before the jump or fall has run its course, and its tween must not carry
    // the jumper on.
    Tweens::stop(jumper());
    if (!target)
        return onFail();
    Log::info("onJumpComplete: {}", target->name());
    takeHold(target);
    progress->SetCount(finishDist - getFinishDist());
    if (target == finishTarget) {
        finished = true;
        GameWin(currStars(), "mistakes", mistakes.count());
    } else if (jumping) {
        playAudio(onCatchAudio);
        showEffect("sparkles", location, jumper().position());
        scrollToJumper();
    } else {
        climbing = false;
    }
}

void GameRopeJump::takeHold(Ref<Object> target) {
    lastTarget = target;
    // Keeps `Update_This` from catching the same rope again while the scene scrolls and `jumping`
    // is still set.
    retire(target);
    jumper().setParent(target);
    jumper().setLocalRotation(playerBaseRotation);
    jumper().setLocalPosition({0, 0, jumper().localPosition().z});
    PlayAnimation(player, target->tag() == "POINT" ? clipIdlePoint : clipIdleRope);
}

void GameRopeJump::retire(Ref<Object> target) {
    Ref<Object> top = target;
    // `targets` lists whole ropes by their top segment, so the search climbs to the direct child
    // of the container.
    while (top && top->parent() != targetsContainer)
        top = top->parent();
    if (top)
        std::erase(targets, top);
    else
        Log::info("{} has no parent!", target->name());
}

void GameRopeJump::scrollToJumper() {
    // Brings the jumper back to its first place on the screen: caught at 100 with a `playerBaseX`
    // of -200, it shifts the location by -300.
    tween(location)
        .moveTo(location->position() + Vec3(playerBaseX - jumper().position().x, 0, 0))
        .seconds(scrollSeconds)
        .ease(Ease::linear)
        .then(this, &GameRopeJump::onLocationMoved);
}

void GameRopeJump::onFail() {
    Log::info("fail");
    PlayAnimation(player, clipFail);
    const Vec3 from = jumper().localPosition();
    tween(jumper())
        .moveTo({from.x, fallenY, from.z})
        .local()
        .seconds(2 * clipFail->length())
        .ease(Ease::linear)
        .then(this, &GameRopeJump::onFailComplete);
    SendMessage(onFallMessage);
}

void GameRopeJump::onFailComplete() {
    mistakes.add();
    // Must precede `onTarget`, which would otherwise take the return for a catch and scroll.
    jumping = false;
    if (mistakes.isUsedUp()) {
        finished = true;
        return GameFail();
    }
    onTarget(lastTarget);
    // Comes after `onTarget`, so that the puff appears at the hold and not where the fall ended.
    showEffect("puff", location, jumper().position());
}
