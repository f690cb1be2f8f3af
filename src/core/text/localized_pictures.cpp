/*
 * Keeps pictures in step with the account's language by comparing it each frame with the one last
 * shown. `ObjectLocalized` swaps the sprite's picture name, built from a base name without a
 * language suffix; `ObjectLocalizedComplex` switches whole children on and off.
 */
#include "core/text/localized_pictures.h"

#include "core/account.h"
#include "core/sprites/sprite_texture_map_2d.h"

REGISTER_COMPONENT(ObjectLocalized);
REGISTER_COMPONENT(ObjectLocalizedComplex);

void ObjectLocalized::whenStarted() {
    const auto sprite = object().get<SpriteTextureMap2D>();
    // A copy already has its base name from `copyStateFrom`, and must not take the suffixed one
    // from its sprite.
    if (sprite && basePicName.empty())
        basePicName = sprite->pictureName;
    updateSprite();
}

void ObjectLocalized::eachFrame() {
    if (language == ACCOUNT::language())
        return;
    // While the renderer is off, `language` stays old, so the change is caught up once it is
    // enabled.
    if (const auto renderer = object().get<MeshRenderer>(); renderer && renderer->isEnabled())
        updateSprite();
}

void ObjectLocalized::copyStateFrom(const Component& original) {
    // The copied sprite shows a name that has its suffix already.
    basePicName = static_cast<const ObjectLocalized&>(original).basePicName;
}

void ObjectLocalized::updateSprite() {
    // Noted even when there is no sprite, so `eachFrame` does not try again every frame.
    language = ACCOUNT::language();
    const auto sprite = object().get<SpriteTextureMap2D>();
    if (!sprite)
        return;
    const std::string picName =
        basePicName.substr(0, basePicName.find('.')) + ACCOUNT::GetLocalSuffix() + ".png";
    Log::debug("ObjectLocolized.updateSprite, picName={} lang={}", picName,
               boost::describe::enum_to_string(language, "Unknown"));
    sprite->setPictureName(picName);
}

void ObjectLocalizedComplex::eachFrame() {
    if (language != ACCOUNT::language())
        showChildren();
}

void ObjectLocalizedComplex::showChildren() {
    language = ACCOUNT::language();
    const std::string_view suffix = language == Language::Russian ? "-ru" : "-en";
    // A child with neither suffix in its name is hidden in every language.
    for (const Ref<Object>& child : GetChilds())
        child->setActive(child->name().find(suffix) != std::string::npos);
}
