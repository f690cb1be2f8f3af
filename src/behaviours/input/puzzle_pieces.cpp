/*
 * Runs a swapping puzzle, and a separate check that parts lie close together. ObjectPuzzle records
 * where its children stand, shuffles them, and then polls the touch each frame: pick up, follow,
 * release. A release over another piece swaps the two, and the puzzle is complete when the pieces
 * are back at their recorded places. ObjectPart gathers the parts with its key at the start and
 * compares positions each frame until its message has gone out.
 */
#include "behaviours/input/puzzle_pieces.h"

#include "core/touch_object.h"
#include "engine/animation/tween.h"
#include "engine/base/plane.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(ObjectPuzzle);
REGISTER_COMPONENT(ObjectPart);

namespace {

// In scene units.
constexpr float inPlaceDistance = 10;
constexpr float lift = 5;
constexpr float anyDistance = 100000;

} // namespace

void ObjectPuzzle::whenStarted() {
    segs = GetChilds();
    for (const Ref<Object>& seg : segs) {
        // Entry i belongs to segs[i]. Deleted pieces stay in segs as empty references, so the two
        // lists keep matching.
        basePositions.push_back(seg->position());
        if (!seg->get<Collider>())
            seg->add<BoxCollider>();
    }
    mixSegs();
}

// Swapping only exchanges places, so the set of places stays the same: pieces at 0, 100, 200
// become 200, 100, 0 if the first draws the third. Drawing itself changes nothing.
void ObjectPuzzle::mixSegs() {
    for (const Ref<Object>& seg : segs) {
        const Ref<Object> other = Random::pick(segs);
        if (!seg || !other)
            continue;
        const Vec3 place = seg->position();
        seg->setPosition(other->position());
        other->setPosition(place);
    }
}

bool ObjectPuzzle::checkAssembled() const {
    // A deleted piece counts as in place, so it cannot block the end. Depth is left out, because a
    // lifted piece differs in z.
    return std::ranges::equal(segs, basePositions, [](const Ref<Object>& seg, Vec3 base) {
        return !seg || distanceXY(seg->position(), base) <= inPlaceDistance;
    });
}

void ObjectPuzzle::eachFrame() {
    if (complete)
        return;
    if (checkAssembled())
        onComplete();

    if (!TouchObject::isGlobalTouch()) {
        if (isHolding)
            onRelease();
    } else if (!isHolding) {
        pickUp();
    } else if (segSelected) {
        followFinger();
    }
}

void ObjectPuzzle::pickUp() {
    const auto touched = std::ranges::find_if(
        segs, [](const Ref<Object>& seg) { return seg && TouchObject::isTouchID(seg->id()); });
    if (touched == segs.end())
        return;
    isHolding = true;
    segSelected = *touched;
    // Taken before the lift, so that the piece swapped into this place lands at the original
    // depth.
    posSelected = segSelected->position();
    lastTouchPos = TouchObject::getTouchPoint();
    segSelected->moveBy({0, 0, -lift});
    updateColliders();
}

void ObjectPuzzle::followFinger() {
    if (TouchObject::getTouchPointScreen() == NULL_VECTOR2)
        return;
    const Vec2 point = TouchObject::getTouchPoint();
    // Moves by the finger's step since the last call, which keeps the spot where the piece was
    // gripped under the finger.
    segSelected->moveBy({point - std::exchange(lastTouchPos, point), 0});
}

void ObjectPuzzle::onRelease() {
    const Ref<Object> dropped = std::exchange(segSelected, nullptr);
    // Has to be cleared before updateColliders, which otherwise would leave the colliders off.
    isHolding = false;
    updateColliders();
    if (const Ref<Object> target = dropped ? pieceUnder(*dropped) : nullptr) {
        dropped->setPosition(target->position());
        target->setPosition(posSelected);
    }
}

Ref<Object> ObjectPuzzle::pieceUnder(const Object& dropped) const {
    // Half the dropped piece's box is the reach: for a box of 100 by 80, a piece 45 across and 30
    // up is hit, one 50 across is not. If several are hit, the last in segs is taken.
    const Vec3 reach = dropped.get<BoxCollider>()->localSize() / 2.0f;
    Ref<Object> last;
    for (const Ref<Object>& seg : segs) {
        if (!seg || seg.get() == &dropped)
            continue;
        const Vec3 apart = glm::abs(seg->position() - dropped.position());
        if (apart.x < reach.x && apart.y < reach.y)
            last = seg;
    }
    return last;
}

void ObjectPuzzle::updateColliders() {
    for (const Ref<Object>& seg : segs)
        if (seg)
            seg->get<Collider>()->setEnabled(!isHolding || seg == segSelected);
}

void ObjectPuzzle::onComplete() {
    // Set before the message and the callback, so that completion is reported once. Either may
    // delete the puzzle, hence the check after them.
    complete = true;
    SendMessage(onCompleteMessage);
    onCompleteAction();
    if (isDestroyed())
        return;
    for (const Ref<Object>& seg : segs)
        if (seg && onCompleteFadeTime > 0)
            tween(seg).fadeTo(0).seconds(onCompleteFadeTime);
    playAudio(onCompleteAudio);
}

void ObjectPart::whenStarted() {
    // Replaces a negative limit by a distance meant to exceed any in the scene: {-1, 20} leaves
    // only y to be tested.
    okDXY = {okDXY.x < 0 ? anyDistance : okDXY.x, okDXY.y < 0 ? anyDistance : okDXY.y};
    if (okMessage.empty())
        return;
    for (const Ref<ObjectPart>& other : Scene::findAll<ObjectPart>())
        if (other.get() != this && other->partKey == partKey)
            parts.emplace_back(other->object());
}

void ObjectPart::eachFrame() {
    const auto isApart = [this](const Ref<Object>& part) {
        return part && isBeyond(part->position() - object().position(), okDXY);
    };
    // Emptying okMessage is what makes this happen once. Deleted parts do not count as apart, and
    // with no partners at all the message goes out on the first frame.
    if (!okMessage.empty() && std::ranges::none_of(parts, isApart))
        SendMessage(std::exchange(okMessage, {}));
}
