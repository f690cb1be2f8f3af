#include "flow/cards/stand_in.h"

#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "flow/cards/menu.h"

REGISTER_COMPONENT(StandIn);

namespace {

Ref<Object> childNamed(const Object& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (const Ref<Object> child = parent.child(i); child->name() == name)
            return child;
    return nullptr;
}

} // namespace

std::string StandIn::characterOf(const Object& puppet) {
    const Ref<Object> rig = childNamed(puppet, "rig");
    const Ref<Object> body = rig ? childNamed(*rig, "body") : nullptr;
    const auto sprite = body ? body->get<SpriteTextureMap2D>() : nullptr;
    return sprite ? sprite->getPictureName() : "";
}

void StandIn::whenEnabled() {
    const std::string character = characterOf(object());
    const auto card = object().getUpwards<Menu>();
    if (character.empty() || !card)
        return;
    // Found first and hidden afterwards, since the walk must leave the tree as it is.
    std::vector<const Object*> doubles;
    World::get().walk(Search::active, [&](const Object& other) {
        if (&other != &object() && !other.isBelow(card->object()) && characterOf(other) == character)
            doubles.push_back(&other);
    });
    for (const Object* puppet : doubles)
        for (const Ref<MeshRenderer>& renderer : puppet->getInTree<MeshRenderer>())
            if (renderer->isEnabled()) {
                renderer->setEnabled(false);
                hidden.push_back(renderer);
            }
}

void StandIn::whenDisabled() {
    for (const Ref<MeshRenderer>& renderer : hidden)
        if (renderer)
            renderer->setEnabled(true);
    hidden.clear();
}
