/*
 * Hands out copies of the templates one after another and marks each result on every bar. There is
 * no separate cursor: the sum of hits and misses is the index of the next template, so record is
 * what moves the series on, and addThrowItem must follow it to bring out the next copy.
 */
#include "games/catch/throw_series.h"

#include "flow/hud/progress_bar.h"
#include "flow/public.h"

void ThrowSeries::initItemsSet(Ref<Object> set) {
    itemProtos = PUBLIC::SortByIndex(set->children());
}

void ThrowSeries::reset() {
    okCount = failCount = 0;
    for (const Ref<ProgressBar>& bar : progressBars)
        bar->Reset();
}

Ref<Object> ThrowSeries::getThrowItem(int n, Ref<Object> parent) const {
    // Past the last template the result is null, and addThrowItem then leaves the place empty.
    return n >= 0 && n < size() ? itemProtos[n]->copy(parent) : nullptr;
}

void ThrowSeries::addThrowItem(Ref<Object> itemPlace) {
    ObjBase::Delete(throwItem);
    throwItem = getThrowItem(okCount + failCount, itemPlace);
    if (!throwItem)
        return;
    throwItem->setActive(true);
    throwItem->setLocalPosition({});
    ObjBase::SetAlpha(throwItem, 1);
}

void ThrowSeries::moveToLaunch(Ref<Object> parent, Vec3 position) {
    throwItem->setParent(parent);
    throwItem->setPosition(position);
}

void ThrowSeries::record(int dOk, int dFail) {
    // Read before the counts change: after 2 hits and 1 miss it is 3, the fourth template and
    // slot.
    const int index = okCount + failCount;
    if (dFail > 0) {
        setProgressCross(index);
        setProgressCount(index + 1);
    } else {
        addProgress(itemProtos.at(index));
    }
    okCount += dOk;
    failCount += dFail;
    ObjBase::Delete(throwItem);
}

void ThrowSeries::setProgressCross(int n) {
    for (const Ref<ProgressBar>& bar : progressBars)
        bar->SetCross(n);
}

void ThrowSeries::setProgressCount(int count) {
    for (const Ref<ProgressBar>& bar : progressBars)
        bar->SetCount(static_cast<float>(count));
}

void ThrowSeries::addProgress(Ref<Object> obj) {
    for (const Ref<ProgressBar>& bar : progressBars)
        bar->AddCount(obj);
}
