/*
 * Takes x and y from the tagged object each frame, but keeps its own z.
 */
#include "games/common/follows_tag.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(FollowsTag);

void FollowsTag::eachFrame() {
    if (const Ref<Object> followed = Scene::findByTag(tag))
        object().setPosition({Vec2(followed->toWorld(offset)), object().position().z});
}
