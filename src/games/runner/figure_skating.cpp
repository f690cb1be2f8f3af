/*
 * Gives each round its goal, a pointer that fades in at a random spot and fades out when the round
 * stops. Spots are drawn until a cast from the camera finds one clear.
 */
#include "games/runner/figure_skating.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(GameSkating);

void GameSkating::Init() {
    pointer = requiredPath(pointerName);
    pointer->setActive(false);
    SkatingGame::Init();
}

void GameSkating::chooseTarget() {
    pointer->setActive(true);
    SetAlpha(pointer, 0);
    pointer->setLocalPosition({drawSpot(), pointer->localPosition().z});
    tween(pointer).fadeTo(1).ease(Ease::linear);
}

Vec2 GameSkating::drawSpot() const {
    constexpr int mostDraws = 100;
    for (int draws = 1;; ++draws) {
        const Vec2 spot{Random::real(rinkRange.x, rinkRange.x + rinkRange.width),
                        Random::real(rinkRange.y, rinkRange.y + rinkRange.height)};
        // The last draw is taken untested, so that crowded ice can't keep the loop going.
        if (draws == mostDraws || isClear(spot))
            return spot;
    }
}

bool GameSkating::isClear(Vec2 pos) const {
    // Cast along the line of sight, so a thing within `pointerRadius` of it rules the spot out
    // even at another depth.
    const Camera::Ray ray = mainCam->rayThrough(mainCam->worldToScreen({pos, 0}));
    return !Physics::castSphere(ray.origin, pointerRadius, ray.direction);
}

void GameSkating::StopRound(bool correct) {
    if (correct) {
        playOnSkater(rndPlayerClips.pick(playerJumpClips));
        playAudio(playerJumpAudios);
    } else {
        playAudio(playerFailAudio);
    }
    tween(pointer).fadeTo(0).ease(Ease::linear);
    goOnAfter(1);
}
