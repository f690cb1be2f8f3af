#include "games/runner/race.h"

#include "core/touch_object.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameRace);
REGISTER_COMPONENT(GameRace_Item);

namespace {

float halfScreenHeight() {
    return TouchObject::screenSize().y / 2;
}

struct Span {
    float from, to;
};

/// A random place in [from, to] outside every span of `taken`, drawn evenly over what is free. When
/// nothing is free, the place that lies least deep inside a span.
float freePlace(float from, float to, std::vector<Span> taken) {
    std::ranges::sort(taken, {}, &Span::from);
    std::vector<Span> free;
    float start = from;
    for (const Span& span : taken) {
        if (span.from > start)
            free.push_back({start, std::min(span.from, to)});
        start = std::max(start, span.to);
    }
    if (start < to)
        free.push_back({start, to});
    std::erase_if(free, [](const Span& span) { return span.to <= span.from; });

    float room = 0;
    for (const Span& span : free)
        room += span.to - span.from;
    if (room > 0) {
        float place = Random::real(0, room);
        for (const Span& span : free) {
            if (place <= span.to - span.from)
                return span.from + place;
            place -= span.to - span.from;
        }
        return free.back().to;
    }

    // How far a place is from the nearest edge of a span that holds it.
    const auto depth = [&](float place) {
        float deepest = 0;
        for (const Span& span : taken)
            if (place > span.from && place < span.to)
                deepest = std::max(deepest, std::min(place - span.from, span.to - place));
        return deepest;
    };
    std::vector<float> places{from, to};
    for (const Span& span : taken)
        for (const float edge : {span.from, span.to})
            if (edge > from && edge < to)
                places.push_back(edge);
    return *std::ranges::min_element(places, {}, depth);
}

} // namespace

void GameRace::Init() {
    correctParams();
    lifeProgress = required<ProgressBar>(lifeProgressName);
    crashes.begin(lifeCountMax, interFace, lifeProgress);
    interFace->InitStars(lifeCountMax, lifeCountMax - 1, 1);
    timeProgress = required<ProgressBar>(timeProgressName);
    timeProgress->Init(floorToInt(raceTime), 0);
}

void GameRace::correctParams() {
    const float rate = simpleRate(3);
    raceTime *= 1 - 0.25f * rate;
    raceSpeed *= 1 - 0.5f * rate;
    if (failsInRow() > 1)
        lifeCountMax += 2;
    minStarsForBonus = std::min(3, minStarsForBonus + failsInRow());
    Log::info("raceTime={} raceSpeed={}", raceTime, raceSpeed);
}

void GameRace::StartGame() {
    Game::StartGame();
    racer = required(racerName);
    obstacles.clear();
}

void GameRace::Update_This() {
    if (!started)
        return;
    timeProgress->SetCount(roundHalfEven(playTime()));
    if (playTime() >= raceTime) {
        GameWin(currStars(), "mistakes", crashes.count());
        stopRace();
    }
    generateItems();
}

/// An obstacle and a bonus never start in the same frame.
void GameRace::generateItems() {
    if (!lastObstTime || now() - *lastObstTime > obstaclePeriod) {
        generateObstacle();
        lastObstTime = now();
    } else if (now() >= nextBonusTime) {
        if (currStars() <= minStarsForBonus)
            generateBonus();
        nextBonusTime = calcNextBonusTime();
    }
}

float GameRace::calcNextBonusTime() const {
    return now() + Random::real(0.9f, 1.1f) * bonusPeriod;
}

void GameRace::generateObstacle() {
    obstacles.push_back(
        generateItem(*Random::pick(obstaclesProtos), -obstacleStartShift, obstacleStartShift));
}

void GameRace::generateBonus() {
    if (const auto proto = Random::pick(bonusesProto))
        obstacles.push_back(generateItem(*proto, -obstacleStartShift / 3, obstacleStartShift / 3));
}

Ref<Object> GameRace::generateItem(const Object& proto, float dxFrom, float dxTo) {
    const auto item = proto.copy(object());
    item->setSiblingIndex(0); // Behind those that are nearer.
    item->setPosition(obstacleStartPos);
    item->setActive(true);
    item->setPosition(obstacleStartPos - Vec3{startShift(*item, dxFrom, dxTo), 0, 0});

    const auto travel = item->add<GameRace_Item>();
    travel->setSpeed(raceSpeed);
    travel->racer = racer;
    travel->onCompleteAction = {this, &GameRace::onObstacleCome};
    travel->scaleStart = obstacleScaleStart;
    travel->alphaStart = obstacleAlphaStart;
    travel->alphaRiseRate = obstacleAlphaRiseRate;
    return item;
}

/// The items crawl while they are far, so that several can wait on the horizon at once, the more
/// the slower the race. A new one starts beside, not behind, those that are still level with it.
/// They are compared where they set out: an item that starts at a tenth of its size or more grows
/// more slowly than its way spreads, so two whose ways start apart stay apart. `item` stands at the
/// horizon point, not yet shrunk.
float GameRace::startShift(const Object& item, float dxFrom, float dxTo) const {
    const auto box = shownBox(item, true);
    if (!box)
        return Random::real(dxFrom, dxTo);
    // Its box once shrunk, as offsets from the horizon point.
    const Vec2 at = Vec2(obstacleStartPos);
    const float left = (box->x - at.x) * obstacleScaleStart.x;
    const float right = (box->x + box->width - at.x) * obstacleScaleStart.x;
    const float bottom = at.y + (box->y - at.y) * obstacleScaleStart.y;
    const float top = at.y + (box->y + box->height - at.y) * obstacleScaleStart.y;

    // The pictures are round and their boxes' corners empty: a fifth of the width under another's
    // edge leaves the item plainly seen.
    const float overlap = (right - left) / 5;

    // The shifts of the horizon point that would lay it over the way of one that waits; a bonus
    // that does not show yet counts too.
    std::vector<Span> taken;
    for (const Ref<Object>& other : obstacles) {
        const auto travel = other ? other->get<GameRace_Item>() : nullptr;
        const auto near = travel ? shownBox(*other, true) : std::nullopt;
        if (!near || near->y >= top || near->y + near->height <= bottom)
            continue;
        // Where it is now, and where its way leads in the new one's terms.
        const float from = std::min(near->x, travel->placeAtStart(near->x));
        const float to = std::max(near->x + near->width, travel->placeAtStart(near->x + near->width));
        taken.push_back({from - right - at.x + overlap, to - left - at.x - overlap});
    }
    // dx is taken away from the horizon point's x, so the range turns round.
    return -freePlace(-dxTo, -dxFrom, taken);
}

int GameRace::getObstacleIndex(int id) const {
    return indexOfId(obstacles, id);
}

void GameRace::onObstacleCome(int id) {
    const int index = getObstacleIndex(id);
    if (!started || index < 0)
        return;
    const auto item = obstacles[index];
    obstacles.erase(obstacles.begin() + index);
    if (!isCollided(item))
        return;
    meet(*item);
    Delete(item);
    Log::info("crash: life={}", lifeCount());
    if (crashes.isUsedUp()) {
        startTask(GameFail(lengthOf(crashAudio)));
        stopRace();
    }
}

bool GameRace::isCollided(Ref<Object> obj) const {
    const auto camera = Camera::main();
    if (!camera || !obj)
        return false;
    const auto hull = racer->get<SphereCollider>();
    const auto ray = camera->rayThrough(camera->worldToScreen(racer->position() + hull->centre));
    hull->setEnabled(false);
    const auto hit = Physics::castSphere(ray.origin, hull->radius, ray.direction);
    hull->setEnabled(true);
    return hit && hit->object == obj;
}

void GameRace::meet(const Object& item) {
    const bool isBonus = item.tag() == "BONUS";
    crashes.add(isBonus ? -1 : 1);
    showEffect(isBonus ? "hearts" : "splash", object(), item.position(), 1.4f);
    SendMessage(isBonus ? onBonusMessage : onFailMessage);
    playAudio(isBonus ? bonusAudio : crashAudio);
}

void GameRace::stopRace() {
    started = false;
    finished = true;
    stopObstacles();
    SendMessage(onFinishMessage);
}

void GameRace::stopObstacles() {
    for (const Ref<Object>& item : obstacles)
        Tweens::stop(item, Tweens::Of::tree);
}

Task GameRace::GameFail(float delay) {
    co_await Wait::seconds(delay);
    GameFail();
    SendMessage(onWreckMessage);
}

void GameRace_Item::setSpeed(float speed) {
    goTime = halfScreenHeight() / speed;
}

void GameRace_Item::whenStarted() {
    posFrom = object().localPosition();
    scaleTo = object().localScale();
    Go();
}

float GameRace_Item::placeAtStart(float x) const {
    const auto parent = object().parent();
    if (startTime < 0 || !parent || posFrom.y == posTo.y)
        return x;
    const float done =
        std::clamp((posFrom.y - object().localPosition().y) / (posFrom.y - posTo.y), 0.0f, 1.0f);
    const Vec3 local = parent->toLocal({x, 0, 0});
    return parent->toWorld({local.x / (1 + (spread - 1) * done), 0, 0}).x;
}

void GameRace_Item::Go() {
    yCheckDone = false;
    SetAlpha(alphaStart);
    object().setLocalScale(scaleTo * scaleStart);
    object().setLocalPosition(posFrom);
    posTo = {spread * posFrom.x, -halfScreenHeight(), posFrom.z};
    tween(object()).fadeTo(1).seconds(goTime * alphaRiseRate).ease(Ease::linear);
    tween(object()).moveTo(posTo).local().seconds(goTime).ease(easeType);
    tween(object()).scaleTo(scaleTo).seconds(goTime).ease(easeType).then(this, &GameRace_Item::onComplete);
    startTime = now();
}

void GameRace_Item::eachFrame() {
    if (!yCheckDone && racer && object().localPosition().y <= racer->position().y)
        passRacer();
}

void GameRace_Item::passRacer() {
    yCheckDone = true;
    posTo.z = racer->localPosition().z - 5;
    object().setLocalZ(posTo.z);
    if (const float timeLeft = goTime - (now() - startTime); timeLeft > 0) {
        // The first move would take it back behind the racer. What is left of its curve is all but straight.
        tween(object()).moveTo(posTo).local().seconds(timeLeft).ease(Ease::linear);
        tween(object()).fadeTo(0).seconds(timeLeft).ease(Ease::linear);
    }
    onCompleteAction(object().id());
}

void GameRace_Item::onComplete() {
    yCheckDone = true;
    if (autoLoop)
        Go();
    else
        Delete();
}
