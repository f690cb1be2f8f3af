#include "behaviours/effects/loose_objects.h"

#include "core/obj_base.h"

namespace {

/// The highest ancestor short of the root, which outlives every screen. Empty when there is none.
Ref<Object> levelOf(const Object& maker) {
    Ref<Object> level;
    for (Ref<Object> above = maker.parent(); above && above != ObjBase::Root; above = above->parent())
        level = above;
    return level;
}

} // namespace

void LooseObjects::add(Ref<Object> loose, const Object& maker) {
    const Ref<Object> level = levelOf(maker);
    loose->setParent(level ? level : maker.parent());
    std::erase_if(objects, [&](const Ref<Object>& known) { return !known || known == loose; });
    objects.push_back(loose);
}

void LooseObjects::destroyAll() {
    for (const Ref<Object>& loose : std::exchange(objects, {}))
        ObjBase::Delete(loose);
}

void LooseObjects::leaveToLevel(const Object& maker) {
    if (levelOf(maker))
        objects.clear();
}
