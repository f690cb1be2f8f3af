#pragma once

#include "core/behaviour_fixture.h"
#include "support/hand.h"

#include <span>

/// The level with a camera, one pixel to the unit, and a hand to touch it with.
class FingerFixture : public BehaviourFixture {
protected:
    FingerFixture() {
        build("{tag: MainCamera, position: [0, 0, -500], components: {Camera: {}, TouchObject: {}}}");
        runFrames(2);
    }

    /// An object 100 units square that can be touched, with components given as "Class: {fields}".
    Ref<Object> placeTouchable(std::string_view components, Vec2 at = {}) {
        return place(
            fmt::format("{{position: [{}, {}], components: {{BoxCollider: {{size: [100, 100]}}, {}}}}}", at.x,
                        at.y, components));
    }

    /// Presses at the first point and moves through the others, a frame for each, staying down.
    void stroke(std::initializer_list<Vec2> points) {
        hand.press(*points.begin());
        hand.frame();
        for (const Vec2& point : std::span(points).subspan(1))
            moveTo(point);
    }

    void moveTo(Vec2 point) {
        hand.move(point);
        hand.frame();
    }

    void letGo() {
        hand.lift();
        runFrames(2);
    }

    Hand hand;
};
