/*
 * Runs a peeling game over a row of containers, one at a time. A touched piece turns the finger's
 * stroke into its own alpha and reports it to the game, which shows the shaving at the finger.
 * Faded pieces delete themselves, and the game notices on its next update that their references
 * are empty. Once none is left it brings in the next container or wins. `currContainerN` indexes
 * both the containers and the shavings, so the two lists must run in the same order.
 */
#include "games/runner/peeling.h"

#include "core/sprites/flip_book.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/animation/tween.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GamePeeling);
REGISTER_COMPONENT(GamePeelingItem);

namespace {

constexpr Vec3 wayOut{-1500, 0, 0};
// Shared by game and pieces, so the sparkles show in the same call of `peel` that ends with the
// piece's deletion.
constexpr float droppingAlpha = 0.2f;

} // namespace

void GamePeeling::Init() {
    for (const std::string& name : containersNames) {
        containers.push_back(required(name));
        Log::debug("{}", name);
    }
    for (const std::string& name : chanksNames) {
        chanks.push_back(required<AnimatedSprite>(name));
        chanks.back()->object().setActive(false);
    }
    progressPeel = required<ProgressBar>("SLIDER");
    progressContainer = required<ProgressBar>("PROGRESS");
    progressContainer->Init(static_cast<int>(containers.size()), 1);
}

void GamePeeling::StartGame() {
    Game::StartGame();
    startContainer(0);
}

void GamePeeling::startContainer(int n) {
    Log::info("startContainer: {} vs {}", n, containers.size());
    // With no containers, -1 >= 0 - 1 already holds, so nothing starts and `currContainerN` stays
    // at -1.
    if (n == currContainerN || isAtLastContainer())
        return;
    if (currContainerN >= 0) {
        // Must run before `currContainerN` changes, as it hides the shaving of the current
        // container.
        hideShaving();
        tween(containers[currContainerN]).moveBy(wayOut);
    }
    currContainerN = n;
    const Ref<Object> container = containers.at(n);
    preparePieces(*container);
    progressContainer->SetCount(n + 1);
    // Stays false until the slide ends and `startContainerComplete` sets it.
    started = false;
    tween(container).moveTo({0, 0, container->position().z}).then(this, &GamePeeling::startContainerComplete);
}

void GamePeeling::preparePieces(const Object& container) {
    items = container.find("ITEMS")->children();
    for (const Ref<Object>& piece : items) {
        Log::debug("{} -> {}", container.name(), piece->name());
        makeTouchable<GamePeelingItem>(piece)->Init(dragAngleMin, dragAngleMax, maxDragDist,
                                                    {this, &GamePeeling::onPeel});
    }
    progressPeel->Init(static_cast<int>(items.size()), items.size());
}

void GamePeeling::Update_This() {
    if (!isPlaying() || currContainerN < 0)
        return;
    if (!TouchObject::isGlobalTouch())
        hideShaving();
    if (!IsContainerComplete())
        return;
    // Comes before `startContainer`, which changes the index and sends this container away.
    showEffect("stars", object(), containers[currContainerN]->position());
    if (isAtLastContainer()) {
        finished = true;
        hideShaving();
        GameWin();
    } else {
        playAudio(onOkSound);
        SendMessage(onOkMessage);
        startContainer(currContainerN + 1);
    }
}

bool GamePeeling::IsContainerComplete() {
    std::erase_if(items, [](const Ref<Object>& piece) { return !piece; });
    progressPeel->SetCount(items.size());
    return items.empty();
}

void GamePeeling::onPeel(int /*id*/, float alpha) {
    if (!IsAudioPlaying())
        playAudio(onPeelSound);
    Object& shaving = chanks.at(currContainerN)->object();
    shaving.setActive(true);
    shaving.setPosition({TouchObject::getTouchPoint(), shaving.position().z});
    if (alpha <= droppingAlpha)
        showEffect("sparkles", object(), shaving.position());
    const Vec2 finger = TouchObject::getTouchPointScreen();
    // The first report of a stroke only notes the starting point. A shaving that reaches its last
    // frame restarts from the finger, so one long stroke yields several in turn.
    if (startPointScreen == NULL_VECTOR2 || !growShaving(finger - startPointScreen))
        startPointScreen = finger;
}

bool GamePeeling::growShaving(Vec2 strokeScreen) {
    const AnimatedSprite& shaving = *chanks[currContainerN];
    const float share = clamp01(glm::length(strokeScreen) * TouchObject::getRate() / maxDragDist);
    // For frames 1 to 9 and a `maxDragDist` of 50, a stroke of 25 gives a share of 0.5 and frame 1
    // + 4 = 5. The clamp keeps longer strokes on the last frame.
    const int frame = shaving.firstCader + roundHalfEven(share * (shaving.lastCader - shaving.firstCader));
    const std::string picture = shaving.cadersName + std::to_string(frame) + ".png";
    shaving.object().get<SpriteTextureMap2D>()->setPictureName(picture);
    return frame < shaving.lastCader;
}

void GamePeeling::hideShaving() {
    // `at` throws for -1, so a container must have been started.
    chanks.at(currContainerN)->object().setActive(false);
    startPointScreen = NULL_VECTOR2;
}

void GamePeelingItem::Init(float angleMin, float angleMax, float dragDist, Callback<int, float> peeled) {
    dragAngleMin = angleMin;
    dragAngleMax = angleMax;
    maxDragDist = dragDist;
    onPeel = std::move(peeled);
}

void GamePeelingItem::Update_This() {
    const Vec2 finger = getTouchPointScreen();
    const bool levelWaits = Game::currGame && !Game::currGame->isPlaying();
    // A pause in play also ends the stroke, and the piece must be touched anew to go on.
    if (!isTouched || finger == NULL_VECTOR2 || levelWaits) {
        isTouched = false;
        startTouchPointScreen = NULL_VECTOR2;
    } else if (startTouchPointScreen == NULL_VECTOR2) {
        startTouchPointScreen = finger;
        alphaLast = GetAlpha();
    } else {
        peel((finger - startTouchPointScreen) * getRate());
    }
}

void GamePeelingItem::peel(Vec2 stroke) {
    // The angle lies between -180 and 180, so a range of directions cannot run across 180.
    const float angle = glm::degrees(std::atan2(stroke.y, stroke.x));
    if (angle < dragAngleMin || angle > dragAngleMax)
        return;
    // Counted from the alpha at the stroke's start, not the last frame's, so moving back restores
    // the piece. With a `maxDragDist` of 50, a stroke of 30 leaves 0.4 and a second one of 15
    // leaves 0.1, which drops it.
    const float alpha = std::max(0.0f, alphaLast - glm::length(stroke) / maxDragDist);
    SetAlpha(alpha);
    // A finger that has not moved yet on a fresh piece reports nothing.
    if (alpha < 1)
        onPeel(object().id(), alpha);
    if (alpha <= droppingAlpha)
        Delete();
}
