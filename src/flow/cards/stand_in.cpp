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

/// Whether the object shows one of the still pictures of the whole character: "timpo.png",
/// "timpo-cheer.png" and so on, as a scene may show a fan or a sleeper.
bool isStillOf(const Object& object, const std::string& character) {
    const auto sprite = object.get<SpriteTextureMap2D>();
    if (!sprite)
        return false;
    const std::string& picture = sprite->getPictureName();
    for (const char* pose : {"", "-cheer", "-cry", "-sit", "-sleep"})
        if (picture == character + pose + ".png")
            return true;
    return false;
}

} // namespace

std::string StandIn::characterOf(const Object& puppet) {
    const Ref<Object> rig = childNamed(puppet, "rig");
    const Ref<Object> body = rig ? childNamed(*rig, "body") : nullptr;
    const auto sprite = body ? body->get<SpriteTextureMap2D>() : nullptr;
    if (!sprite)
        return "";
    const std::string& picture = sprite->getPictureName(); // "timpo-nut.png"
    return picture.substr(0, picture.find('-'));
}

void StandIn::whenEnabled() {
    const std::string character = characterOf(object());
    const auto card = object().getUpwards<Menu>();
    if (character.empty() || !card)
        return;
    // Found first and hidden afterwards, since the walk must leave the tree as it is.
    std::vector<const Object*> doubles;
    World::get().walk(Search::active, [&](const Object& other) {
        if (&other != &object() && !other.isBelow(card->object()) &&
            (characterOf(other) == character || isStillOf(other, character)))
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
