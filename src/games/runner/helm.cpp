#include "games/runner/helm.h"

#include "core/touch_object.h"
#include "engine/input/input.h"
#include "flow/game.h"

REGISTER_COMPONENT(Helm);

void Helm::eachFrame() {
    constexpr float eagerness = 9; // Speed for each unit that is left to go, so that it glides to a halt.
    if (Game::currGame && Game::currGame->isPlaying())
        readInput();
    const float way = goal - object().position().x;
    const float velocity = std::clamp(way * eagerness, -speed, speed);
    const float stride = std::min(std::abs(velocity) * deltaTime(), std::abs(way));
    object().moveBy({std::copysign(stride, way), 0, 0});
    object().setLocalAngle(-lean * velocity / speed);
}

void Helm::readInput() {
    constexpr float keyLead = 60; // How far ahead of the object a held key keeps the goal.
    const Vec2 finger = TouchObject::getTouchPoint();
    const bool isTouched = TouchObject::getTouchPointScreen() != NULL_VECTOR2 && finger.y < highestTouch;
    if (!std::exchange(wasTouched, isTouched) && isTouched)
        playAudio(sound);
    if (isTouched)
        goal = finger.x;
    else if (const int side = Input::keyHeld(Key::right) - Input::keyHeld(Key::left))
        goal = object().position().x + static_cast<float>(side) * keyLead;
    goal = std::clamp(goal, -reach, reach);
}
