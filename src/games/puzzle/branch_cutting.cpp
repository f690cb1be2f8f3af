/*
 * Runs the level as a chain of equal steps: tweens move the segments on by one slot, and when the
 * front one arrives it is dropped, another is added at the far end and the next step starts, until
 * `segCount` reaches its finish. Meanwhile a tapped branch waits in `branchToCutList` until it
 * becomes `branchToCut`, the single target. The walker's tween and the cutter's clip are both
 * timed to end when the trunk has brought that branch to the walker, and `cutBranch` then counts
 * it towards the stars.
 */
#include "games/puzzle/branch_cutting.h"

#include "behaviours/effects/explosions.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/templates.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "games/common/onlooker_messages.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameCutBranches);

namespace {

constexpr int barUnitsPerStep = 10;
constexpr float postponedAlpha = 0.5f; ///< Of a target that had to give way to a nearer one.

std::string describe(Vec3 point) {
    return fmt::format("({}, {}, {})", point.x, point.y, point.z);
}

} // namespace

void GameCutBranches::Init() {
    walker = required<ClipPlayer>(bodyWalkerName);
    cutter = required<ClipPlayer>(bodyCutterName);
    treeSegProto = required(treeSegName);
    treeSegProto->setActive(false);
    branchCountMax = treeSegProto->childCount();

    segCount = treeSegCount;
    for (int i = 0; i < treeSegCount; ++i)
        treeSegs.push_back(createTreeSeg(treeSegDist * static_cast<float>(i), getBranchesCount(i)));
    for (int segment = 0; segment < treeSegCountMax; ++segment)
        branchCountGold += getBranchesCount(segment);
    initHud();
    Log::info("cooper={} silver={} gold={}", getCooperCount(), getSilverCount(), getGoldCount());
}

void GameCutBranches::initHud() {
    interFace->InitStars(getGoldCount(), getSilverCount(), getCooperCount()); // The first is the full circle.
    interFace->SetProgressCircle(getGoldCount(), 0);
    interFace->SetProgressPicture("branches");
    interFace->SetStars(0);
    progressLen = required<ProgressBar>(progressLenName);
    progressLen->Init(treeSegCountMax * barUnitsPerStep, treeSegCountMax * barUnitsPerStep);
}

void GameCutBranches::StartGame() {
    Game::StartGame();
    walker->play();
    startTreeSegs();
}

void GameCutBranches::Update_This() {
    if (finished)
        return;
    // Marks that have gone past the walker are dropped first, so that the choice is among branches
    // still to come.
    removeBackBranches();
    updateBranchToCut();
    updateCutAnimation();
}

int GameCutBranches::currStars() {
    // Each threshold reached adds one star. With 100 for gold, silver takes 90 and the lowest 75,
    // so 92 cuts give 1 + 1 + 0 = 2.
    return (branchCount >= getCooperCount()) + (branchCount >= getSilverCount()) +
           (branchCount >= getGoldCount());
}

// The trunk.

int GameCutBranches::getBranchesCount(int segCount) const {
    if (segCount <= 0 || segCount > treeSegCountMax)
        return 0;
    // With 8 branches on the template and 50 steps, segment 1 comes to 0.16 and is raised to 1,
    // segment 25 gets 4 and segment 50 all 8. The product becomes a double before the division,
    // which would otherwise drop the fraction.
    return roundHalfEven(std::max(1.0, static_cast<double>(branchCountMax * segCount) / treeSegCountMax));
}

Vec2 GameCutBranches::getSpeed(int segCount) const {
    // The mix counts from the first step, where `segCount` equals `treeSegCount`. With speeds of
    // 100 and 200 and 50 steps, the 25th step after it runs at 150.
    return glm::mix(speedMin, speedMax,
                    clamp01(static_cast<float>(segCount - treeSegCount) / treeSegCountMax));
}

Ref<Object> GameCutBranches::createTreeSeg(Vec3 posLocal, int countBranches) {
    const Ref<Object> segment = treeSegProto->copy(treeSegProto->parent());
    segment->setLocalPosition(treeSegProto->localPosition() + posLocal);
    segment->setActive(true);

    // Hides the surplus: with 8 branches and 3 wanted, five draws switch off five. This needs
    // draws that do not repeat within a round, since a branch drawn twice would leave one too many
    // on show.
    Randomizer surplus(branchCountMax);
    for (int left = branchCountMax; left > countBranches; --left)
        segment->child(surplus.GetRandom())->setActive(false);
    for (const Ref<Object>& branch : segment->children()) {
        branch->getOrAdd<TouchObject>()->onTapActionExternId = duringPlay(&GameCutBranches::onTapBranch);
        branchTotalList.push_back(branch);
    }
    return segment;
}

void GameCutBranches::startTreeSegs() {
    const float speed = glm::length(getSpeed());
    const float dtime = glm::length(treeSegDist) / speed;
    // All segments cover the same distance in the same time and so move as one trunk. Just the
    // front one carries the callback, so that a step ends once.
    for (const Ref<Object>& segment : treeSegs)
        if (segment)
            tween(segment)
                .moveTo(segment->localPosition() - treeSegDist)
                .local()
                .seconds(dtime)
                .ease(Ease::linear)
                .then(segment == treeSegs.front() ? Action(this, &GameCutBranches::restartTreeSegs)
                                                  : nullptr);
    walker->setClipSpeed(speed / glm::length(speedMin) * walkerSpeedRate);
    // The 50 steps of 10 units each use up the 500 that the bar was given in `initHud`.
    progressLen->AddCount(-barUnitsPerStep, dtime);
}

void GameCutBranches::restartTreeSegs() {
    if (finished)
        return;
    Delete(treeSegs.front());
    treeSegs.erase(treeSegs.begin());
    std::erase_if(branchTotalList, [](const Ref<Object>& branch) { return !branch; });
    ++segCount;

    // The front slot must hold a segment whenever a step starts, since its tween is what ends the
    // step. With 3 slots and 50 steps, the last segment is made at `segCount` 50 and empty slots
    // follow at 51 and 52. At 52 that segment is in front for the final step, and 53 ends the
    // level.
    const bool trunkGoesOn = segCount < treeSegCountMax + treeSegCount / 2;
    const Vec3 lastSlot = treeSegDist * static_cast<float>(treeSegCount - 1);
    treeSegs.push_back(trunkGoesOn ? createTreeSeg(lastSlot, getBranchesCount(segCount)) : nullptr);
    if (segCount < treeSegCountFinish())
        startTreeSegs();
    else
        endLevel();
}

void GameCutBranches::endLevel() {
    Log::info("branchCount={} gold={}", branchCount, branchCountGold);
    finished = true;
    walker->stop();
    // A level without a star is lost. The number missed stops at 0, even if more were cut than
    // gold takes.
    if (const int stars = currStars(); stars > 0)
        GameWin(stars, "missed", std::max(0, branchCountGold - branchCount));
    else
        GameFail();
}

// Marks, and the choice among them.

void GameCutBranches::onTapBranch(int id) {
    const Ref<Object> branch = findObjectById(branchTotalList, id);
    // A branch that is cut, is the present target or already waits is passed over, so none gets a
    // second mark or a second place in the list.
    if (!branch || branch == branchToCut || findObjectById(branchToCutList, id))
        return;
    branchToCutList.push_back(branch);
    addTargetCross(branch);
}

// The mark becomes the branch's first child, which `removeBackBranches` relies on to find it.
void GameCutBranches::addTargetCross(Ref<Object> objParent) {
    Templates::createAt(targetProto, objParent->position() - Vec3(0, 0, 0.5f), objParent->rotation())
        ->setParent(objParent);
}

Vec3 GameCutBranches::getBranchLocalPosition(Ref<Object> obj) {
    // Adding the two positions is right as long as the segment is neither turned nor scaled.
    return obj->parent()->localPosition() + obj->localPosition();
}

void GameCutBranches::removeBackBranches() {
    // The list is emptied before the loop and refilled with the marks that stay, so nothing is
    // erased from it while it is being walked.
    for (const Ref<Object>& branch : std::exchange(branchToCutList, {})) {
        if (!branch)
            continue;
        if (getBranchLocalPosition(branch).x <= walker->object().localPosition().x) {
            branchToCutList.push_back(branch);
        } else {
            // The mark goes, and full alpha comes back in case the branch had been faded by
            // `giveUpTargetFor`. It still stands, but no longer waits to be cut.
            Delete(branch->child(0));
            SetAlpha(branch, 1);
        }
    }
}

int GameCutBranches::getNearestBranchIndex(Vec3 pos) const {
    const auto distance = [&](int index) { return distanceXY(branchToCutList[index]->position(), pos); };
    int nearest = -1;
    // Of equally near branches the later in the list wins.
    for (int index = 0; index < std::ssize(branchToCutList); ++index)
        if (nearest < 0 || distance(index) <= distance(nearest))
            nearest = index;
    return nearest;
}

void GameCutBranches::updateBranchToCut() {
    const int index = getNearestBranchIndex(walker->object().position());
    if (index < 0)
        return;
    const Ref<Object> candidate = branchToCutList[index];
    if (branchToCut && !giveUpTargetFor(candidate))
        return;
    branchToCut = candidate;
    // Once it is the target it leaves the waiting list, so `removeBackBranches` cannot take its
    // mark away while the walker is on the way.
    std::erase(branchToCutList, candidate);
    SetAlpha(candidate, 1);
    walkerGoToBranch(candidate);
}

bool GameCutBranches::giveUpTargetFor(Ref<Object> candidate) {
    const float toCandidate = distanceXY(candidate->position(), walker->object().position());
    const float toTarget = distanceXY(branchToCut->position(), walker->object().position());
    // A tie keeps the present target; otherwise two equally near branches could take turns as the
    // target frame after frame.
    if (toCandidate >= toTarget)
        return false;
    Log::debug("{} vs {}", toCandidate, toTarget);
    Log::debug("{} vs {}", describe(candidate->localPosition()), describe(branchToCut->localPosition()));
    Tweens::stop(branchToCut);
    SetAlpha(branchToCut, postponedAlpha);
    branchToCutList.push_back(branchToCut);
    // Asks for the swing at once, as `updateCutAnimation` would hold it back while the cutter
    // still plays for the former target.
    startCutAnimation(candidate);
    return true;
}

// The cut.

float GameCutBranches::secondsToArrival(Ref<Object> branch) const {
    // The trunk covers the gap along x: 300 units at a speed of 150 take 2 seconds. The speed is
    // that of the present step, so a faster step to come is not counted in.
    return std::abs(walker->object().localPosition().x - getBranchLocalPosition(branch).x) /
           glm::length(getSpeed());
}

void GameCutBranches::walkerGoToBranch(Ref<Object> branch) {
    const Vec3 from = walker->object().localPosition();
    // The walker moves along y alone, for as long as the trunk needs to bring the branch to its x.
    tween(walker->object())
        .moveTo({from.x, getBranchLocalPosition(branch).y, from.z})
        .local()
        .seconds(secondsToArrival(branch))
        .ease(Ease::linear)
        .then(this, &GameCutBranches::cutBranch);
    playAudio(onWalkAudio);
}

void GameCutBranches::updateCutAnimation() {
    // Tried each frame, because `startCutAnimation` declines while the branch is still too far
    // off. `branchJustCut` keeps a clip that has ended from starting again for the same branch.
    if (branchToCut && branchToCut != branchJustCut && !cutter->isPlaying())
        startCutAnimation(branchToCut);
}

void GameCutBranches::startCutAnimation(Ref<Object> branch) {
    const float seconds = secondsToArrival(branch);
    // The clip starts once the time left fits into its length, and is then sped up to end on
    // arrival: a clip of 0.5 seconds with 0.4 left runs at 1.25. The test for 0 also guards the
    // division below.
    if (seconds <= 0 || seconds > cutter->length())
        return;
    cutter->setClipSpeed(cutter->length() / seconds);
    cutter->play();
    playAudio(rndCutAudio.pick(onCutAudios));
    branchJustCut = branch;
}

void GameCutBranches::cutBranch() {
    // The target is cleared first, so that the next update can choose another. An arrival after
    // the level's end cuts nothing.
    const Ref<Object> branch = std::exchange(branchToCut, nullptr);
    if (!branch || finished)
        return;
    // Off the list, the branch can no longer be marked by a tap while it bursts.
    std::erase(branchTotalList, branch);
    showEffect("sparkles", object(), branch->position());

    const auto explosion = branch->add<ObjectExplosionSprite>();
    explosion->pieceName = branchPieceName;
    explosion->pieceNFrom = branchPieceNFrom;
    explosion->pieceNTo = branchPieceNTo;
    explosion->pieceLifeTime = 1;
    explosion->pieceNumber = branchPieceCount;
    explosion->pieceSpeed = branchPieceSpeed;
    explosion->Explode();

    interFace->SetProgressCircle(++branchCount);
    SendMessage(rightMessage);
}
