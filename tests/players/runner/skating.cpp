/*
 * Steers a sliding skater by single pushes, each chosen from where the slide would end, not from
 * where the skater is. One player follows a moving pointer while the timer text exists; the other
 * goes to the place named on the task board.
 */
#include "core/text/object_info.h"
#include "core/text/object_text.h"
#include "engine/physics/body.h"
#include "playing/play.h"

namespace {

/// Pushes once, unless the skater will slide to the goal anyway.
void skateTowards(Play& play, Vec2 goal) {
    const Ref<Object> skater = play.find("PLAYER");
    const Body& body = *skater->get<Body>();
    // Under linear drag the slide still to come is velocity over drag: 300 units a second at drag
    // 2 carries 150 further.
    const Vec2 miss = goal - Vec2(skater->position() + body.velocity / body.drag);
    const bool standsStill = glm::length(body.velocity) < 25;
    // A skater at rest is pushed even when near, as no slide will bring it closer.
    if (!standsStill && std::max(std::abs(miss.x), std::abs(miss.y)) < 70)
        return play.frame();
    if (std::abs(miss.x) > std::abs(miss.y))
        play.tap(miss.x > 0 ? "button-right" : "button-left");
    else
        play.tap(miss.y > 0 ? "button-up" : "button-down");
    play.wait(0.2f);
}

void chaseThePointer(Play& play) {
    while (true)
        if (play.find("txt-time"))
            skateTowards(play, play.find("POINTER")->position());
        else
            play.frame();
}

void goWhereTold(Play& play) {
    for (;; play.frame())
        if (const auto board = play.find("txt-task"))
            for (const Ref<Object>& place : play.childrenOf("POINTS"))
                if (place->get<ObjectInfo>()->txt_rus == board->get<ObjectText>()->textRus)
                    skateTowards(play, place->position());
}

const Player figureSkater("GameSkating", chaseThePointer, doNothing);
const Player postman("GameSkatingPoints", goWhereTold, doNothing);

} // namespace
