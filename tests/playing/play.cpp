/*
 * Turns a player's decisions into touches of a `Hand`, made late and off their aim as its `Skill`
 * says. Scripts register themselves by game through global `Player` objects. The gestures are
 * built from `press`, `moveTo` and `lift`, while `steer` replaces them for games without pauses
 * between touches. Time passes through `frame`, which calls `afterFrame`, so an exception thrown
 * there ends a script in the middle of any wait.
 */
#include "playing/play.h"

#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "flow/game.h"
#include "playing/reach.h"

#include <map>

namespace {

// Players are globals of several files, whose order of construction is not fixed. A map inside the
// function exists as soon as the first of them registers.
std::map<std::string, const Player*>& players() {
    static std::map<std::string, const Player*> known;
    return known;
}

} // namespace

Player::Player(std::string game, Script win, Script lose, Level level)
    : win(win), lose(lose), isShow(level == Level::show) {
    players()[std::move(game)] = this;
}

const Player* Player::find(const std::string& game) {
    return players().contains(game) ? players()[game] : nullptr;
}

Play::Play(Hand& hand, Skill skill, std::uint64_t seed, std::function<void()> afterFrame)
    : hand(hand), skill(skill), random(seed), afterFrame(std::move(afterFrame)) {}

const Object& Play::level() const {
    return Game::currGame->object();
}

Ref<Object> Play::find(std::string_view name) const {
    return Scene::findByName(name);
}

std::vector<Ref<Object>> Play::tagged(std::string_view tag) const {
    return Scene::findAllByTag(tag);
}

std::vector<Ref<Object>> Play::childrenOf(std::string_view name) const {
    auto children = find(name)->children();
    std::erase_if(children, [](const Ref<Object>& child) { return !child->isActive(); });
    return children;
}

void Play::frame() {
    hand.frame();
    afterFrame();
}

void Play::wait(float seconds) {
    // Counts frames, not the level's clock, so it also ends under a pause: 0.04 seconds at 60
    // frames a second are 2.4, which makes 2 frames. Less than half a frame lets none pass.
    for (int left = roundHalfEven(seconds / frameSeconds()); left > 0; --left)
        frame();
}

bool Play::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the time, so one that holds already costs no frame, and one
    // that comes true in the last frame still counts.
    for (const float end = now() + seconds; !condition(); frame())
        if (now() >= end)
            return false;
    return true;
}

void Play::tap(const Target& target) {
    hold(target, 0.04f);
}

void Play::hold(const Target& target, float seconds) {
    press(target);
    wait(seconds);
    lift();
}

void Play::holdUntil(const Target& target, const std::function<bool()>& condition, float seconds) {
    press(target);
    waitUntil(condition, seconds);
    // The lateness counts a second time here: the finger stays down that much longer after the
    // condition came true or the time ran out.
    wait(skill.lateness);
    lift();
}

void Play::drag(const Target& from, const Target& to, float speed) {
    stroke({from, to}, speed);
}

void Play::stroke(const std::vector<Target>& places, float speed) {
    press(places.at(0));
    wait(0.05f);
    for (const Target& place : std::span(places).subspan(1))
        moveTo(place, speed);
    wait(0.1f);
    lift();
}

void Play::press(const Target& target) {
    wait(skill.lateness);
    pressNear(target.where());
    frame();
}

void Play::pressNear(Vec2 point) {
    const float angle = random.real(0, glm::two_pi<float>());
    // Kept for the whole touch: `moveTo` and `steer` add the same miss, so the finger runs beside
    // the wanted path instead of jittering about it.
    miss = Vec2{std::cos(angle), std::sin(angle)} * random.real(0, skill.scatter);
    if (skill.scatter == 0)
        checkTouchAt(point);
    hand.press(point + miss);
}

void Play::moveTo(const Target& target, float speed) {
    const float stride = speed * frameSeconds();
    for (bool arrived = false; !arrived; frame()) {
        const Vec2 from = hand.finger().value();
        // The target is asked for its place in each frame, so a moving one is followed. At 900
        // units a second and 60 frames the stride is 15, and a way of 40 takes steps of 15, 15 and
        // 10.
        const Vec2 way = target.where() + miss - from;
        arrived = glm::length(way) <= stride;
        hand.move(from + (arrived ? way : unit(way) * stride));
    }
}

void Play::lift() {
    hand.lift();
    frame();
    frame(); // The game tells two touches apart only by a frame without any.
}

void Play::steer(std::optional<Vec2> point) {
    wishes.push_back({now() + skill.lateness, point});
    // Drops a wish once the next one is due, so the front is the latest that is due and stays in
    // force until it is replaced. With a lateness of 0.3, a point asked for at 5.0 is acted on
    // from 5.3; before the first wish is due the finger does nothing.
    while (wishes.size() > 1 && wishes[1].due <= now())
        wishes.pop_front();
    if (const Wish& wish = wishes.front(); wish.due <= now()) {
        if (!wish.point)
            hand.lift();
        else if (hand.finger())
            hand.move(*wish.point + miss);
        else
            pressNear(*wish.point);
    }
    frame();
}

void Play::requireKeys() const {
    if (!skill.hasKeys)
        throw std::logic_error("the child plays with one finger only");
}

void Play::key(Key key) {
    requireKeys();
    Headless::get().pressKey(key);
    Headless::get().releaseKey(key);
    frame();
    frame();
}

void Play::tilt(Vec3 acceleration) {
    requireKeys();
    Headless::get().tilt(acceleration);
}
