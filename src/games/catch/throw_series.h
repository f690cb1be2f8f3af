#pragma once

#include "engine/scene/object.h"

#include <vector>

class ProgressBar;

/// Things that are thrown one after another, and the bars that record each as a hit or a miss.
class ThrowSeries {
public:
    /// The children of `set` are the templates, in the order of the numbers in their names.
    void initItemsSet(Ref<Object> set);
    void addBar(Ref<ProgressBar> bar) { progressBars.push_back(bar); }
    /// Back to the first thing, with empty bars.
    void reset();

    int size() const { return static_cast<int>(itemProtos.size()); }
    /// The things that have yet to hit or miss, the present one included.
    int remaining() const { return size() - okCount - failCount; }
    int misses() const { return failCount; }

    /// What waits or flies; empty between two turns.
    Ref<Object> item() const { return throwItem; }
    /// Puts the next thing on `itemPlace`, and deletes any that is still there or in the air.
    void addThrowItem(Ref<Object> itemPlace);
    /// Hangs the thing below `parent`, at the point of the world from which it will fly.
    void moveToLaunch(Ref<Object> parent, Vec3 position);
    /// The thing is no longer the series' to delete.
    void letGo() { throwItem = nullptr; }
    /// Counts the present thing and deletes it.
    void record(int dOk, int dFail);

private:
    /// Empty when there is no such template.
    Ref<Object> getThrowItem(int n, Ref<Object> parent) const;
    void setProgressCross(int n);
    void setProgressCount(int count);
    void addProgress(Ref<Object> obj);

    std::vector<Ref<Object>> itemProtos;
    std::vector<Ref<ProgressBar>> progressBars;
    Ref<Object> throwItem;
    int okCount = 0;
    int failCount = 0;
};
