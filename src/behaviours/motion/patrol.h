#pragma once

#include "core/obj_base.h"

/// Visits a set of places in shuffled order, and stays a while just in front of each, frozen or not.
class ObjectPatrol : public ObjBase {
public:
    std::vector<Ref<Object>> places;
    float moveTime = 1;
    float delayTime = 2; ///< Seconds of rest before each move.
    COMPONENT(ObjectPatrol, ObjBase, places, moveTime, delayTime)

    /// Empty while on the way, and before the first arrival.
    Ref<Object> GetCurrentPlace() const { return currentPlace; }
    /// Its index in `places`, or -1.
    int GetCurrentPlaceIndex() const { return currentPlaceIndex; }

protected:
    void whenStarted() override { nextMoveTime = now() + delayTime; }
    void eachFrame() override;

private:
    int drawPlaceIndex();
    void onMoveComplete(int index);

    Ref<Object> currentPlace;
    int currentPlaceIndex = -1;
    float nextMoveTime = -1;
    std::optional<Randomizer> rnd;
};
