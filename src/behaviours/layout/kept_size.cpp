/*
 * Divides the scale noted at creation by the parent's, so that the two cancel out: a scale of 1
 * under a parent at 0.5 becomes 2.
 */
#include "behaviours/layout/kept_size.h"

#include "engine/scene/object.h"

REGISTER_COMPONENT(KeptSize);

void KeptSize::whenCreated() {
    ownScale = object().localScale();
}

void KeptSize::keep() {
    const Ref<Object> parent = object().parent();
    if (!parent)
        return;
    // Under a parent at 0.01 the default floor of 0.05 gives a factor of 20, so the object shows
    // at 0.2 of its size. Only the parent's magnitude is cancelled; its mirroring still shows.
    object().setLocalScale(ownScale / glm::max(glm::abs(parent->localScale()), Vec3(leastParentScale)));
}
