#pragma once

#include "flow/game.h"

class ProgressBar;

/// A trunk travels towards +x past a walker, ever faster. A tap marks a branch; the walker moves up or
/// down to meet the nearest marked one, and cuts it as it passes. The share that was cut gives the stars.
///
/// The walker and the segment template have the same parent.
class GameCutBranches : public Game {
public:
    std::string treeSegName;  ///< The segment template. Each child is a branch, with no children of its own.
    Vec3 treeSegDist;         ///< From a segment to the one that follows it.
    int treeSegCount = 3;     ///< On show at a time; at least 2.
    int treeSegCountMax = 50; ///< The length of the level, in steps of one segment.
    Vec2 speedMin{100, 0};    ///< Scene units a second; only the length counts.
    Vec2 speedMax{200, 0};
    std::string bodyWalkerName = "walker";
    std::string bodyCutterName = "cutter";
    Sound onWalkAudio;
    std::vector<Sound> onCutAudios;
    float walkerSpeedRate = 1;             ///< A factor on the speed of the walker's clip.
    std::string branchPieceName = "piece"; ///< With a number, a picture of the branches' atlas.
    int branchPieceNFrom = 1;
    int branchPieceNTo = 3;
    int branchPieceCount = 5;
    float branchPieceSpeed = 500;
    std::string progressLenName = "PROGRESS-LEN";
    std::string targetProto; ///< The template of the mark.
    COMPONENT(GameCutBranches, Game, treeSegName, treeSegDist, treeSegCount, treeSegCountMax, speedMin,
              speedMax, bodyWalkerName, bodyCutterName, onWalkAudio, onCutAudios, walkerSpeedRate,
              branchPieceName, branchPieceNFrom, branchPieceNTo, branchPieceCount, branchPieceSpeed,
              progressLenName, targetProto)

    int currStars() override;
    /// Segment 0 is bare, and from there the number grows to all that the template has.
    int getBranchesCount(int segCount) const;
    // The cuts that three, two and one stars take.
    int getGoldCount() const { return branchCountGold; }
    int getSilverCount() const { return ceilToInt(branchCountGold * 9 / 10.0); }
    int getCooperCount() const { return ceilToInt(branchCountGold * 3 / 4.0); }

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

private:
    void initHud();
    Ref<Object> createTreeSeg(Vec3 posLocal, int countBranches);
    void startTreeSegs();
    void restartTreeSegs();
    int treeSegCountFinish() const { return treeSegCount + treeSegCountMax; }
    Vec2 getSpeed() const { return getSpeed(segCount); }
    Vec2 getSpeed(int segCount) const;
    void endLevel();

    void onTapBranch(int id);
    void addTargetCross(Ref<Object> objParent);
    /// In the space of the walker's parent.
    static Vec3 getBranchLocalPosition(Ref<Object> obj);
    /// Among the waiting branches; -1 when there is none.
    int getNearestBranchIndex(Vec3 pos) const;
    void removeBackBranches();
    void updateBranchToCut();
    /// False when the present target is at least as near.
    bool giveUpTargetFor(Ref<Object> candidate);

    float secondsToArrival(Ref<Object> branch) const;
    void walkerGoToBranch(Ref<Object> branch);
    void updateCutAnimation();
    void startCutAnimation(Ref<Object> branch);
    void cutBranch();
    static void deleteBranch(Ref<Object> branch) { Delete(branch); }

    Ref<Object> treeSegProto;
    std::vector<Ref<Object>> treeSegs; ///< The next to leave first; empty slots once the trunk runs out.
    int branchCountMax = 0;
    int segCount = 0;                         ///< Counts the steps, from `treeSegCount`.
    std::vector<Ref<Object>> branchTotalList; ///< Those that still stand.
    std::vector<Ref<Object>> branchToCutList; ///< Marked, and waiting for the walker.
    Ref<Object> branchToCut;                  ///< The one that the walker is on the way to.
    int branchCountGold = 0;
    int branchCount = 0;
    Ref<ClipPlayer> walker, cutter;
    Randomizer rndCutAudio;
    Ref<ProgressBar> progressLen;
    Ref<Object> branchJustCut; ///< The last for which the cutter's clip was started.
};
