/*
 * Keeps a count and draws it as a row of copies of two prototype children. The setters change
 * `currCount`, and `eachFrame` pays out a smooth count-up bit by bit. Both draw through the
 * virtual `Redraw`, so a derived bar can change the look and keep the counting. Crosses sit in a
 * list of their own beside the items, and a crossed index is passed over when the row is drawn.
 */
#include "flow/hud/progress_bar.h"

#include "core/sprites/resource_manager.h"
#include "flow/public.h"

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::whenStarted() {
    // The prototypes must be known before the first drawing, which does nothing without them.
    findPrototypes();
    if (maxCount > 0)
        Redraw();
    ready = true;
}

void ProgressBar::findPrototypes() {
    for (const Ref<Object>& child : GetChilds()) {
        if (child->name().find("-off") != std::string::npos)
            protoOff = child;
        if (child->name().find("-on") != std::string::npos)
            protoOn = child;
    }
    if (!protoOff || !protoOn)
        return;
    // The absolute value keeps the step positive, whichever prototype stands further left. The
    // prototypes themselves are then hidden and serve only to be copied.
    dv = glm::abs(protoOn->localPosition() - protoOff->localPosition());
    protoOff->setActive(false);
    protoOn->setActive(false);
}

void ProgressBar::eachFrame() {
    if (addCountSumm == 0)
        return;
    // The share is the elapsed part of the time still left, applied to the amount still left,
    // which keeps the pace even. Adding 10 over 2 seconds, a frame after 0.5 s takes 1/4 of 10 =
    // 2.5, and the next after 0.5 s takes 1/3 of 7.5 = 2.5. At the end the share is 1, so the rest
    // becomes exactly 0 and the count-up stops. A duration of 0 never reaches the division.
    const float share =
        now() >= stopCountTime ? 1 : (now() - lastCountTime) / (stopCountTime - lastCountTime);
    const float step = addCountSumm * share;
    currCount += step;
    addCountSumm -= step;
    // The errors of many small steps must not leave the last item just short of "on".
    if (const float whole = std::round(currCount); share == 1 && std::abs(currCount - whole) < 0.01f)
        currCount = whole;
    lastCountTime = now();
    Redraw();
}

void ProgressBar::Init(int newMaxCount, float count) {
    if (newMaxCount > 0) {
        // A row of another length is built afresh, without its crosses. The same maximum keeps
        // both.
        if (maxCount > 0 && maxCount != newMaxCount)
            Clear();
        maxCount = newMaxCount;
        currCount = count;
    }
    if (ready)
        Redraw(count, invertedScale);
}

void ProgressBar::SetCount(float count) {
    currCount = count;
    redrawIfReady();
}

void ProgressBar::AddCount(Ref<Object>) {
    // An unset count is -1; raising it to 0 first makes the first addition give 1.
    SetCount(std::max(currCount, 0.0f) + 1);
}

void ProgressBar::AddCount(int countSumm, float dtime) {
    addCountSumm = countSumm;
    lastCountTime = now();
    stopCountTime = now() + dtime;
}

void ProgressBar::SetCross(int n) {
    if (n < 0 || isCrossed(n))
        return;
    // Indices that are skipped hold empty references, which count as not crossed: crossing 3 first
    // leaves 0 to 2 empty.
    if (n >= std::ssize(itemsCrossed))
        itemsCrossed.resize(n + 1);
    // Without a drawn item there is nothing to put the cross on, but the entry must be filled for
    // `isCrossed` to report it.
    if (n >= std::ssize(items) || !items[n]) {
        itemsCrossed[n] = Object::create("CROSS-GHOST"); // At the scene root: there is nothing to see.
        return;
    }
    const Ref<Object> cross = itemsCrossed[n] =
        ResourceManager::createSprite(PUBLIC::INTERFACE_MAT, iconCrossPic);
    cross->setParent(items[n], Keep::localPose);
    cross->setLocalZ(-0.5f);
}

void ProgressBar::Reset() {
    // Goes before the count, so that the redraw in `SetCount` reaches the items that were crossed.
    clearCrosses();
    SetCount(0);
}

void ProgressBar::Clear() {
    // `itemLooks` may keep old entries, because `drawItem` tests the item itself first.
    for (const Ref<Object>& item : std::exchange(items, {}))
        Delete(item);
    clearCrosses();
}

void ProgressBar::clearCrosses() {
    for (const Ref<Object>& cross : std::exchange(itemsCrossed, {}))
        Delete(cross);
}

void ProgressBar::Redraw(float count, bool inverted) {
    if (!protoOff || !protoOn || maxCount <= 0)
        return;
    dv = getDV();
    // Shrinking drops references without deleting their objects, so a smaller maximum needs a
    // `Clear` first, as `Init` does.
    items.resize(maxCount);
    itemLooks.resize(maxCount);
    for (int i = 0; i < maxCount; ++i)
        if (!isCrossed(i))
            drawItem(i, isOn(i, count, inverted) ? *protoOn : *protoOff);
}

void ProgressBar::drawItem(int index, const Object& proto) {
    // An item that looks right stays, so a count set in every frame does not restart its clip.
    Ref<Object>& item = items[index];
    if (!item || itemLooks[index] != &proto) {
        Delete(item);
        item = proto.copy(object());
        item->setActive(true);
        itemLooks[index] = &proto;
    }
    // Set for kept items too, since the step may have changed.
    item->setLocalPosition(placeOf(index) * dv);
}

float ProgressBar::placeOf(int index) const {
    const int last = maxCount - 1;
    // For 4 items CENTER gives -1.5, -0.5, 0.5, 1.5, LEFT gives 0 to 3 and RIGHT 3 to 0. Dividing
    // by a float keeps the halves.
    return align == Align::LEFT ? index : align == Align::RIGHT ? last - index : index - last / 2.0f;
}

void ProgressBar::redrawIfReady() {
    if (ready)
        Redraw();
}

float ProgressBar::shareOf(float count, bool inverted) const {
    const float share = maxCount > 0 ? clamp01(count / maxCount) : 0;
    return inverted ? 1 - share : share;
}

bool ProgressBar::isCrossed(int index) const {
    return index >= 0 && index < std::ssize(itemsCrossed) && itemsCrossed[index];
}
