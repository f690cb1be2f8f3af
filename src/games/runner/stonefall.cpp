/*
 * Stones are thrown one after another at places between which the walker steps. NextRound picks a
 * stone and StartFly tweens it to its place; StopFly, run at the end of that tween, compares the
 * impact with where the walker is by then, and endRound throws the next or ends the game. The
 * walker's steps run beside this chain, which takes nothing from them but its position.
 */
#include "games/runner/stonefall.h"

#include "behaviours/effects/explosions.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"

REGISTER_COMPONENT(GameStonefall);

namespace {

void putAt(Object& thing, Vec2 point) {
    thing.setPosition({point, thing.position().z});
}

} // namespace

void GameStonefall::Init() {
    walker = required<ClipPlayer>(walkerName);
    // Kept apart, so that moveWalkerToComplete can tell the walk from another clip that the player
    // has been given since.
    walkClip = walker->clip;
    SetAnimationSpeed(walker, walker->clipSpeed() * walkerAnimationRate);
    moveWalkerTo(static_cast<int>(placePoints.size()) / 2, 0);

    items = PUBLIC::SortByIndex(required(itemsContainer)->children());
    rndPoints = Randomizer(static_cast<int>(sourcePoints.size()));
    rndItems = Randomizer(static_cast<int>(items.size()));
    // Sorted in the same way as the items, because StopFly uses one index for both.
    for (const Ref<Object>& child : PUBLIC::SortByIndex(required(explosionsContainer)->children()))
        explosions.push_back(child->get<ObjectExplosion>());
    explosionSize = smallestSpacing();
    aim = findWithNameDeep("AIM");

    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(countMax, 0);
    progressFail = required<ProgressBar>("PROGRESS-FAIL");
    hits.begin(failCountMax, interFace, progressFail);
    Menu::AttachTouchAction(object(), "button-left", {this, &GameStonefall::onLeft});
    Menu::AttachTouchAction(object(), "button-right", {this, &GameStonefall::onRight});
}

float GameStonefall::smallestSpacing() const {
    float smallest = -1;
    // Places at 0, 200 and 350 give 150. StopFly then counts a hit less than 75 from the impact,
    // so a walker standing on the next place is spared.
    for (std::size_t index = 1; index < placePoints.size(); ++index) {
        const float spacing = glm::distance(placePoints[index], placePoints[index - 1]);
        smallest = smallest < 0 ? spacing : std::min(smallest, spacing);
    }
    return smallest;
}

void GameStonefall::StartGame() {
    Game::StartGame();
    NextRound();
}

void GameStonefall::stepBy(int places) {
    // Whether play runs or not: only the cards, which lock the buttons, keep the walker still.
    moveWalkerTo(walkerPlaceIndex + places, walkerMoveTime);
}

// Holds both the walker's steps and the targets of throws within the places: of 5 places, -1 gives
// 0 and 7 gives 4.
int GameStonefall::nearestPlace(int index) const {
    return std::max(0, std::min(index, static_cast<int>(placePoints.size()) - 1));
}

void GameStonefall::moveWalkerTo(int index, float dt) {
    // A press during a step is dropped, not queued; walkerPlaceIndex changes only when the step is
    // done.
    if (steps.busy())
        return;
    index = nearestPlace(index);
    Log::debug("moveWalkerTo {}", index);
    if (dt <= 0)
        return moveWalkerToComplete(index);
    walker->play(walkClip);
    steps.step(*this, walker->object(), {placePoints.at(index), walker->object().position().z},
               {.seconds = dt, .local = true}, {this, [this, index] { moveWalkerToComplete(index); }});
}

void GameStonefall::moveWalkerToComplete(int index) {
    Log::debug("moveWalkerToComplete");
    putAt(walker->object(), placePoints.at(index));
    walkerPlaceIndex = index;
    if (walker->playingClip() == walkClip) // Else it is flinching or cheering by now.
        walker->stop();
}

float GameStonefall::getFlyTime() const {
    // With the defaults the first stone flies for 3 s, the eleventh for 2 s and the last, after 19
    // landings, for 1.1 s.
    return mix(itemFlyTimeMax, itemFlyTimeMin, clamp01(static_cast<float>(countRound) / countMax));
}

void GameStonefall::NextRound() {
    StartFly(rndItems.GetRandom(), getFlyTime());
}

void GameStonefall::StartFly(int itemIndex, float dt) {
    Object& stone = *items.at(itemIndex);
    const int source = rndPoints.GetRandom();
    const Vec2 place = placePoints[nearestPlace(source)];
    // Read before the scale is changed, because the tween has to bring the stone back to it for
    // its next throw.
    const Vec3 ownScale = stone.localScale();
    stone.setActive(true);
    stone.setLocalScale(ownScale * scaleFrom);
    putAt(stone, sourcePoints.at(source));
    tween(stone).scaleTo(ownScale).seconds(dt).ease(Ease::linear);
    tween(stone).moveTo({place, 0}).seconds(dt).ease(Ease::easeInExpo).then(this, [this, itemIndex] {
        StopFly(itemIndex);
    });
    announceThrow(source, place);
}

void GameStonefall::announceThrow(int source, Vec2 place) {
    playAudio(throwAudio);
    if (aim) {
        aim->setActive(true);
        putAt(*aim, place);
    }
    if (!onThrowMessage.empty())
        SendMessage(onThrowMessage + std::to_string(source + 1));
}

void GameStonefall::StopFly(int itemIndex) {
    Object& stone = *items[itemIndex];
    // Taken before the stone goes back to a source, since the hit test needs it.
    const Vec3 impact = stone.position();
    explosions.at(itemIndex)->object().setPosition(impact);
    explosions[itemIndex]->Explode();
    putAt(stone, sourcePoints.front());
    stone.setActive(false);
    if (aim)
        aim->setActive(false);
    if (distanceXY(impact, walker->object().position()) < explosionSize / 2)
        onDamage();
    // Has to come last: it may start a throw at once, with the same stone and the aim that were
    // just put away.
    endRound();
}

void GameStonefall::onDamage() {
    hits.add();
    PlayAudio(walker->object(), hitAudio);
    SendMessage(onWrongMessage);
}

void GameStonefall::endRound() {
    // A stone that hit counts as well. The hits are looked at first, so a final stone that uses
    // them up loses the game.
    progressBar->SetCount(++countRound);
    if (!hits.isUsedUp() && countRound < countMax)
        return NextRound();
    finished = true;
    if (hits.isUsedUp())
        GameFail();
    else
        GameWin(currStars(), "mistakes", hits.count());
}
