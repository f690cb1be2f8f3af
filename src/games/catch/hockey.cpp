/*
 * Sends a struck puck towards the gates and animates the skater. The pieces report their bumps to
 * onItemBump, which drives a puck on when an own piece has hit it, and judge declares the win when
 * no puck is left. In each frame the glide clip follows the speed of the first own piece.
 */
#include "games/catch/hockey.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(GameHockey);
REGISTER_COMPONENT(GameHockey_Item);

void GameHockey::Init() {
    const auto tagged = Scene::findAllByTag(borderTag);
    if (tagged.empty())
        throw std::runtime_error(fmt::format("there are no gates with the tag '{}'", borderTag));
    gates = tagged.front();
    initItems();
    // Comes after initItems, as it needs the first own piece; `at` throws if there is none.
    player = itemsMy.at(0)->object().getOrAdd<ClipPlayer>();
    trace = initTrace(dotsCount, 1, 0.2f);
}

Ref<FlickPiece> GameHockey::addItem(Object& object, Callback<int> onStop, Callback<int> onOut) {
    constexpr float minSpeed = 3;
    const auto item = object.add<GameHockey_Item>();
    // The piece takes the border callback before the stop one, the reverse of this method's
    // parameters. Both have the same type, so a swap would still compile.
    item->Init({this, &GameHockey::onItemBump}, onOut, onStop, maxMoveTime, minSpeed, borderTag);
    return item;
}

void GameHockey::Update_This() {
    if (!player->isPlaying())
        playSkater(clipGlide);
    // At half of `maxForce` the glide runs at half its pace, and at rest it freezes. A strike
    // keeps pace 1.
    if (currPlayerClip == clipGlide)
        SetAnimationSpeed(player, glm::length(itemsMy[0]->getRigidBody()->velocity) / maxForce);
    FlickGame::Update_This();
}

void GameHockey::playSkater(const Clip& clip) {
    PlayAnimation(player, clip);
    SetAnimationSpeed(player, 1);
    currPlayerClip = clip;
}

void GameHockey::onItemBump(int bullet_id, int target_id) {
    playAudio(onBumpAudios);
    const int myIndex = getItemIndex(itemsMy, bullet_id);
    if (const int puck = getItemIndex(itemsEnemy, target_id); myIndex >= 0 && puck >= 0) {
        driveAtGates(*itemsEnemy[puck]);
        playSkater(clipStrike);
    }
    Log::debug("bump myIndex={}", myIndex);
}

void GameHockey::driveAtGates(FlickPiece& puck) {
    // The velocity is replaced, not added to, so the angle of the hit does not matter: with a
    // `maxForce` of 100 the puck leaves at 50.
    const Vec2 direction = unit(Vec2(gates->position() - puck.object().position()));
    puck.getRigidBody()->velocity = {direction * maxForce * 0.5f, 0};
}

void GameHockey::onItemOut(int id) {
    knockOut(id);
    checkFinish();
}

void GameHockey::judge() {
    if (getItemsCount(itemsEnemy) == 0)
        GameWin();
}

void GameHockey_Item::Init(Callback<int, int> bump, Callback<int> border, Callback<int> stop, float moveTime,
                           float stopSpeed, std::string tag) {
    onBump = std::move(bump);
    onBorder = std::move(border);
    onStop = std::move(stop);
    maxMoveTime = moveTime;
    minSpeed = stopSpeed;
    borderTag = std::move(tag);
}

void GameHockey_Item::bumpInto(int otherId) {
    onUpdateAction = nullptr;
    onBump(object().id(), otherId);
}
