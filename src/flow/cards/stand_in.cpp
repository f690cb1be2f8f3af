#include "flow/cards/stand_in.h"

#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "flow/cards/menu.h"

#include <algorithm>
#include <optional>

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

/// What the card puts in front of the scene: its puppets and its buttons.
std::vector<Rect> frontOf(const Object& card) {
    std::vector<Rect> front;
    card.walk(Search::active, [&](const Object& part) {
        if (part.get<StandIn>() || part.name().starts_with("button-"))
            if (const auto box = shownBox(part))
                front.push_back(*box);
    });
    return front;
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
    // Found first and hidden afterwards, since the walk must leave the tree as it is. Besides this
    // character's doubles, the rest of the scene's cast goes too where the card would cover them
    // in part: a friend half behind the card's figure or a button reads as one more on the card.
    const std::vector<Rect> front = frontOf(card->object());
    const auto isCovered = [&](const Object& puppet) {
        const auto box = shownBox(puppet);
        return box && std::ranges::any_of(front, [&](const Rect& part) { return box->overlaps(part); });
    };
    std::vector<const Object*> doubles;
    World::get().walk(Search::active, [&](const Object& other) {
        if (&other == &object() || other.isBelow(card->object()))
            return;
        const std::string whom = characterOf(other);
        if (whom == character || isStillOf(other, character) || (!whom.empty() && isCovered(other)))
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
