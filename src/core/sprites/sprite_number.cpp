/*
 * Lays a number out as a chain of digit sprites kept by place, units first. Setting a value
 * removes the places above its length, updates or creates the others, hangs each digit on its left
 * neighbour and then centres the chain. The value is remembered, so that a new prefix can draw it
 * again.
 */
#include "core/sprites/sprite_number.h"

#include "core/sprites/resource_manager.h"
#include "core/sprites/sprite_texture_map_2d.h"

REGISTER_COMPONENT(SpriteNumber2D);

void SpriteNumber2D::setValue(int n) {
    currValue = n;
    if (n < 0) {
        Clear();
        return;
    }
    const std::string digits = invertString(std::to_string(n));
    const int length = static_cast<int>(digits.size());
    for (int place = length; place < places; ++place)
        clearDigit(place);

    Ref<Object> first;
    for (int place = 0; place < length; ++place) {
        // The digits are reversed, so 120 runs as 0, 2, 1 and `first` ends on the leftmost. An int
        // has at most ten digits, so `updateDigit` does not refuse a place here.
        const Ref<Object> digit = updateDigit(place, digits[place] - '0');
        hangBehind(first, *digit);
        first = digit;
    }
    first->setParent(object(), Keep::localPose);
    // Half the width without the units: three digits 10 wide give -20 / 2 = -10, so they stand at
    // -10, 0 and 10.
    first->setLocalPosition({-getOffset().x / 2, 0, 0});
}

void SpriteNumber2D::setPrefixName(std::string newPrefix) {
    prefix = std::move(newPrefix);
    Clear();
    setValue(currValue);
}

void SpriteNumber2D::Clear() {
    for (const Ref<Object>& digit : sprs)
        Delete(digit);
}

Ref<Object> SpriteNumber2D::updateDigit(int n, int v) {
    if (n < 0 || n >= places)
        return nullptr;
    const std::string picture = prefix + std::to_string(v);
    if (sprs[n])
        sprs[n]->get<SpriteTextureMap2D>()->showPicture(picture);
    else
        sprs[n] = ResourceManager::createSprite(material, picture);
    return sprs[n];
}

void SpriteNumber2D::clearDigit(int n) {
    if (n > 0 && n < places)
        Delete(sprs[n]);
}

void SpriteNumber2D::hangBehind(Ref<Object> rest, Object& digit) {
    if (!rest)
        return;
    rest->setParent(digit, Keep::localPose);
    rest->setLocalPosition({digit.get<SpriteTextureMap2D>()->size.x, 0, 0});
}

Vec2 SpriteNumber2D::sizeFrom(int firstPlace) const {
    Vec2 total;
    for (int place = firstPlace; place < places; ++place) {
        const Vec2 size = sprs[place] ? sprs[place]->get<SpriteTextureMap2D>()->size : Vec2(0);
        total = {total.x + size.x, std::max(total.y, size.y)};
    }
    return total;
}
