/*
 * Shows a score as pictures and reckons it from mistakes.
 */
#include "flow/stars.h"

#include "core/sprites/sprite_texture_map_2d.h"

void showStars(const Object& parent, int stars) {
    for (int number = 1; number <= mostStars; ++number)
        if (const auto star = parent.find(fmt::format("star-{}", number)))
            if (const auto sprite = star->get<SpriteTextureMap2D>())
                sprite->setPictureName(starPicture(number <= stars));
}

int starsForMistakes(int mistakes, int limit) {
    // With a limit of 5, two to four mistakes give 1 star and five give 0.
    return mistakes <= 0 ? 3 : mistakes == 1 ? 2 : mistakes < limit ? 1 : 0;
}
