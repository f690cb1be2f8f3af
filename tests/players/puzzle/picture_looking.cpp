/*
 * Finds a tile's home from its texture coordinates alone, so a tile can be judged wherever it
 * lies, and holds the pauses and taps that puzzle players share.
 */
#include "players/puzzle/picture_looking.h"

#include "core/sprites/sprite_texture_map_2d.h"
#include "games/puzzle/picture_cutter.h"

Vec2 homeOf(const Object& tile) {
    const auto cutter = tile.getUpwards<PictureCutter>();
    const Rect whole = cutter->picture->textureCoords;
    // For a picture spanning 0 to 1, a tile centred at 0.25 gives -0.25: a quarter of the width
    // left of the middle.
    const Vec2 share = (tile.get<QuadSprite>()->textureCoords.centre() - whole.centre()) / whole.size();
    return cutter->object().toWorld({share * cutter->picture->getSize() * Vec2(1, -1), 0});
}

bool isHome(const Object& tile) {
    return glm::distance(Vec2(tile.position()), homeOf(tile)) < 5;
}

void dismissHint(Play& play) {
    play.wait(2);
    if (const Ref<Object> hint = play.find("HELP-PUZZLE"))
        play.tap(hint->find("finger")); // Its hand keeps clear of the banner.
}

void admireAndFinish(Play& play) {
    play.waitUntil([&] { return static_cast<bool>(play.find("button-finish")); });
    play.wait(2.5f);
    play.tap("button-finish");
}
