// Players who watch something fly, and walk to where it will come down.

#include "games/catch/even_bounce.h"
#include "games/catch/launchers.h"
#include "playing/play.h"

namespace {

constexpr float fingerY = -250;

/// Watches a thing fly, and works out at which x it will sink to `height`.
class FlightWatch {
public:
    /// `gravity` is in units per second squared.
    FlightWatch(float gravity, float height) : gravity(gravity), height(height) {}

    /// Call once a frame. The last answer stands while there is nothing new to see.
    float landingX(const Play& play, Ref<Object> thing) {
        const Vec2 position = thing ? Vec2(thing->position()) : Vec2();
        const Vec2 velocity = (position - before) / play.frameSeconds();
        if (thing && thing == watched && position.y > height && glm::length(velocity) < 1500) {
            const float sinking = std::sqrt(velocity.y * velocity.y + 2 * gravity * (position.y - height));
            answer = position.x + velocity.x * (velocity.y + sinking) / gravity;
        }
        watched = thing;
        before = position;
        return answer;
    }

private:
    float gravity;
    float height;
    Ref<Object> watched;
    Vec2 before;
    float answer = 0;
};

Ref<Object> thingInTheAir(const Play& play) {
    for (const Ref<Object>& thing : play.tagged("ITEM"))
        if (thing->parent().get() == &play.level())
            return thing;
    return nullptr;
}

/// Stands `aside` units nearer to the far edge than where each thing comes down.
void meetThings(Play& play, float aside) {
    FlightWatch watch(play.settings<GameThrowAuto>().g * 100, play.find("TARGET")->position().y);
    while (true) {
        const float x = watch.landingX(play, thingInTheAir(play));
        play.steer(Vec2{x - std::copysign(aside, x), fingerY});
    }
}

void keepTheBallUp(Play& play) {
    constexpr float wallX = 430; // As far as the middle of the ball gets.
    const Ref<Object> ball = play.find("ball");
    FlightWatch watch(ball->get<EvenBounce>()->gravity, -60);
    while (true) {
        const float x = watch.landingX(play, ball);
        play.steer(Vec2{2 * std::clamp(x, -wallX, wallX) - x, fingerY});
    }
}

void runFromTheBall(Play& play) {
    while (true)
        play.steer(Vec2{-400, fingerY});
}

const Player catcher(
    "GameThrowAuto", [](Play& play) { meetThings(play, 0); }, [](Play& play) { meetThings(play, 350); });
const Player juggler("GameBall", keepTheBallUp, runFromTheBall);

} // namespace
