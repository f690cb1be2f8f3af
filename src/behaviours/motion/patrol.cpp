#include "behaviours/motion/patrol.h"

#include "engine/animation/tween.h"

REGISTER_COMPONENT(ObjectPatrol);

void ObjectPatrol::eachFrame() {
    if (now() <= nextMoveTime || places.empty())
        return;
    nextMoveTime = now() + moveTime + delayTime;
    const int index = drawPlaceIndex();
    if (!places.at(index))
        return;

    currentPlace = nullptr;
    currentPlaceIndex = -1;
    tween(object())
        .moveTo(places[index]->position() + Vec3{0, 0, -1})
        .seconds(moveTime)
        .ease(Ease::linear)
        .then(this, [this, index] { onMoveComplete(index); });
}

int ObjectPatrol::drawPlaceIndex() {
    if (!rnd)
        rnd.emplace(static_cast<int>(places.size()));
    const int index = rnd->GetRandom();
    return index == currentPlaceIndex ? rnd->GetRandom() : index;
}

void ObjectPatrol::onMoveComplete(int index) {
    currentPlaceIndex = index;
    currentPlace = places.at(index);
}
