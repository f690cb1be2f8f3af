/*
 * Small helpers that give an object a box to be touched by, switch all the colliders it has at
 * once, and find an object's slot in a list by its id.
 */
#include "games/common/touchable.h"

#include "engine/physics/collider.h"

void ensureCollider(Object& thing) {
    if (!thing.get<Collider>())
        thing.add<BoxCollider>();
}

void setTouchable(Ref<Object> thing, bool touchable) {
    for (const Ref<Collider>& collider : thing->getAll<Collider>())
        collider->setEnabled(touchable);
}

int indexOfId(const std::vector<Ref<Object>>& things, int id) {
    for (int index = 0; index < std::ssize(things); ++index)
        if (things[index] && things[index]->id() == id)
            return index;
    return -1;
}
