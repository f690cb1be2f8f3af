/*
 * Creates the named effect shifted towards the viewer, scales it, hangs it below the parent and
 * starts its burst, which removes itself when finished; an unknown name is logged and shows
 * nothing.
 */
#include "games/common/show_effect.h"

#include "behaviours/effects/burst.h"
#include "engine/scene/templates.h"

namespace {
constexpr Vec3 towardsViewer{0, 0, -40};
}

void showEffect(std::string_view name, Ref<Object> parent, Vec3 position, float scale) {
    const Ref<Object> effect = Templates::createAt(fmt::format("effects/{}", name), position + towardsViewer);
    if (!effect) {
        Log::error("there is no effect '{}'", name);
        return;
    }
    effect->setLocalScale({scale, scale, 1});
    effect->setParent(parent);
    const Ref<Burst> burst = effect->get<Burst>();
    burst->killOnFinish = true;
    burst->Play();
}
