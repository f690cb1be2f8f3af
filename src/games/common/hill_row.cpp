#include "games/common/hill_row.h"

#include "core/touch_object.h"
#include "engine/base/random.h"
#include "flow/public.h"

namespace {

float halfScreen() {
    return TouchObject::screenSize().x / 2;
}

/// How far ahead of the centre the row reaches before it grows. It is as far on every screen, so
/// that the hills are drawn at the same points of the way, and so are the same, at every width.
float reachAhead(float hillsWidth) {
    constexpr float widestHalfScreen = 896; // Of a screen of 1792 by 768.
    return std::max(halfScreen(), widestHalfScreen) + 2 * hillsWidth;
}

/// How far behind the centre a hill is kept on: as far as the row reaches ahead, which is more than
/// a screen's half and two hills beyond the edge.
float reachBehind(float hillsWidth) {
    return reachAhead(hillsWidth);
}

} // namespace

void HillRow::buildHills(Object& level, Object& templates, Ref<Object> sled, float width, Limit limit) {
    runner = sled;
    runnerStartPos = sled->position();
    hillsWidth = width;
    hardestAllowed = std::move(limit);
    hillsProtos = PUBLIC::SortByIndex(templates.children());
    for (const Ref<Object>& proto : hillsProtos)
        proto->setActive(false);
    // A stream of its own, so that sounds and effects drawing in between do not change the hills.
    rndHills = Randomizer(templateCount(), Random::branch());

    hills = Object::create(templates.name() + "-CONTAINER", level);
    hillsStartPos = hillsProtos.at(0)->position();
    hills->setPosition(hillsStartPos);
    sled->setParent(hills);

    const int inSight = ceilToInt(halfScreen() / hillsWidth);
    addHill(0, 0);
    for (int behind = 1; behind <= inSight; ++behind)
        addHill(rndHillsGetRandom(), behind * hillsWidth);
    for (int ahead = 1; ahead <= inSight + 2; ++ahead)
        addHill(rndHillsGetRandom(), -ahead * hillsWidth);
}

void HillRow::scroll() {
    hills->moveBy({runnerStartPos.x - runner->position().x, 0, 0});
}

void HillRow::updateHills() {
    const Ref<Object> foremost = hillsList.back();
    if (foremost->position().x > -reachAhead(hillsWidth))
        addHill(rndHillsGetRandom(), foremost->localPosition().x - hillsWidth);
    switchHillsBehind();
}

void HillRow::switchHillsBehind() {
    const float farthest = reachBehind(hillsWidth);
    for (const Ref<Object>& hill : hillsList)
        if (const bool near = hill->position().x <= farthest; near != hill->isActive())
            hill->setActive(near);
}

int HillRow::rndHillsGetRandom() {
    const int limit = std::max(hardestAllowed(), 0);
    int index = rndHills.GetRandom();
    while (index > limit)
        index = rndHills.GetRandom();
    return index;
}

void HillRow::addHill(int index, float localX) {
    const Ref<Object> hill = hillsProtos[index]->copy(hills);
    hill->setLocalPosition({localX, 0, 0});
    hill->setActive(true);
    hillsList.push_back(hill);
}
