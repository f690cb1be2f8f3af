/*
 * Moves a walker between the ways of its `TreadmillRunner` in timed hops. `Init` must come first,
 * since it stores the game, the unscaled size and the hop axis that the rest relies on. A button
 * press passes through `hop`, which may drop it, to `moveWalker`, whose finished tween admits the
 * next press.
 */
#include "games/runner/lane_hopper.h"

#include "engine/animation/tween.h"
#include "flow/cards/menu.h"
#include "games/runner/treadmill_runner.h"

REGISTER_COMPONENT(LaneHopper);

void LaneHopper::Init(TreadmillRunner& runner, float hopSeconds) {
    game = &runner;
    walkerMoveTime = hopSeconds;
    walkerScaleBase = object().localScale();
    for (const Vec3& way : game->ways) {
        if (way.y != 0)
            moveDir = {0, 1, 0};
        else if (way.x != 0)
            moveDir = {1, 0, 0};
    }
    // Needs `moveDir` and `walkerScaleBase` set above: the nearest way is measured along the one,
    // and the walker is resized from the other.
    setWalker(getNearestNWay());
    Menu::AttachTouchAction(game->object(), "button-up", {this, &LaneHopper::onUp});
    Menu::AttachTouchAction(game->object(), "button-down", {this, &LaneHopper::onDown});
}

void LaneHopper::onUp() {
    hop(currNWay + 1, game->onForwardAudio);
}

void LaneHopper::onDown() {
    hop(currNWay - 1, game->onBackAudio);
}

void LaneHopper::hop(int way, const Sound& sound) {
    if (!game->isPlaying() || walkerMoving || way < 0 || way >= wayCount())
        return;
    moveWalker(way);
    game->playAudio(sound);
}

void LaneHopper::moveWalker(int way) {
    currNWay = way;
    // Cleared by the move tween alone; the scaling takes equally long, so both end before another
    // hop.
    walkerMoving = true;
    tween(object()).scaleTo(getWalkerScale(way)).seconds(walkerMoveTime).ease(Ease::linear);
    tween(object())
        .moveTo(placeOn(way))
        .local()
        .seconds(walkerMoveTime)
        .ease(Ease::linear)
        .then(this, &LaneHopper::moveWalkerComplete);
}

void LaneHopper::setWalker(int way) {
    currNWay = way >= 0 && way < wayCount() ? way : getNearestNWay(object().position());
    object().setLocalPosition(placeOn(currNWay));
    object().setLocalScale(getWalkerScale(currNWay));
}

int LaneHopper::getNearestNWay(Vec3 point) const {
    // Only the distance along the hop axis counts, and the first of equally near ways wins.
    const auto offset = [&](const Vec3& way) { return std::abs(glm::dot(way - point, moveDir)); };
    return static_cast<int>(std::ranges::min_element(game->ways, {}, offset) - game->ways.begin());
}

Vec3 LaneHopper::placeOn(int way) const {
    const Vec3 own = object().localPosition();
    const Vec3 lane = game->ways[way];
    return moveDir.y != 0 ? Vec3{own.x, lane.y, lane.z} : Vec3{lane.x, own.y, lane.z};
}

/// The farthest way stops one step short of `walkerScaleFar`.
Vec3 LaneHopper::getWalkerScale(int way) const {
    // With three ways and a `walkerScaleFar` of 0.7 the factors are 1, 0.9 and 0.8.
    return walkerScaleBase *
           mix(1.0f, game->walkerScaleFar, static_cast<float>(way) / static_cast<float>(wayCount()));
}

int LaneHopper::wayCount() const {
    return static_cast<int>(game->ways.size());
}
