/*
 * Shows one level as a slot on the map and reports a tap on it by the level's id. Init must come
 * first, since it sets the record, the callback and the picture that the other methods use. Redraw
 * can be called again whenever the stars have changed, as it reads them from ACCOUNT each time.
 */
#include "screens/map_slot.h"

#include "core/account.h"
#include "core/levels.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/physics/collider.h"
#include "flow/cards/menu_class.h"
#include "flow/stars.h"

REGISTER_COMPONENT(GameIndexItem);

namespace {

constexpr float lockedAlpha = 0.3f;

} // namespace

void GameIndexItem::Init(const RecordLevel& level, Callback<std::string> tapped) {
    // Only the address is kept, so the record must outlive the slot.
    recordLevel = &level;
    onTap = std::move(tapped);
    txtLockObj = findWithNameDeep("txt-locked");
    pic = findWithNameDeep("pic")->get<SpriteTextureMap2D>();
    Redraw();
}

void GameIndexItem::Redraw() {
    // The index counts from 0 and the map from 1: index 0 shows as "1".
    MenuClass::SetText(object(), "txt-number", std::to_string(LEVELS::GetLevelIndex(recordLevel->id) + 1));
    showPicture();
    if (txtLockObj)
        txtLockObj->setActive(false);

    const bool open = isOpen();
    pic->setAlpha(open ? 1 : lockedAlpha);
    // The collider is what locks the level: onTapAction does not ask isOpen() itself.
    object().get<Collider>()->setEnabled(open);
    if (const Ref<Object> padlock = findWithNameDeep("padlock"))
        padlock->setActive(!open);
    setStars(ACCOUNT::GetStars(recordLevel->id));
}

/// A level without a picture of its own keeps the one that the slot came with.
void GameIndexItem::showPicture() {
    pic->ensureMesh();
    if (const std::string frame = recordLevel->pic + ".png"; pic->getTexMap()->getItem(frame))
        pic->setPictureName(frame);
}

bool GameIndexItem::isOpen() const {
    // The first level has none before it and is therefore open from the start.
    const RecordLevel* previous = LEVELS::GetPreviousLevel(recordLevel->id);
    return !previous || ACCOUNT::GetStars(previous->id) > 0;
}

void GameIndexItem::setStars(int stars) {
    showStars(object(), stars);
    // The slot must hold an object for each number from "star-1" up to mostStars.
    for (int number = 1; number <= mostStars; ++number)
        findWithNameDeep(fmt::format("star-{}", number))->setActive(stars > 0);
}

void GameIndexItem::onTapAction() {
    onTap(recordLevel->id);
}
