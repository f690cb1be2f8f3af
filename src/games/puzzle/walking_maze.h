#pragma once

#include "games/puzzle/maze_level.h"

class ObjectAnimationPlayer;

/// A walker goes from vertex to vertex and picks up the items that it passes. The level is won at the
/// vertex with the highest number, and lost only by the clock.
class GameLabirinth : public MazeLevel {
public:
    enum class WalkerState {
        NONE,
        IDLE_DOWN,
        IDLE_UP,
        IDLE_RIGHT,
        IDLE_LEFT,
        GO_DOWN,
        GO_UP,
        GO_RIGHT,
        GO_LEFT
    };

    /// Templates of the walker, each with an `ObjectAnimationPlayer` whose clips stand, walk and, if there
    /// is a third, flinch. To the left it goes in the first, mirrored.
    std::string skinGoRightProto, skinGoUpProto, skinGoDownProto;
    Sound onStopSound;       ///< At an ordinary vertex of a maze with items.
    Sound onIncompleteSound; ///< At the goal too early, or at an item out of turn.
    std::string onIncompleteMessage;
    bool itemsRequired = true;   ///< The goal counts only with all items.
    bool itemsQueue = false;     ///< Items are collected in the order of their numbers.
    bool itemsQueueHide = false; ///< Only the next item is shown.
    Sound onGetItemSound;
    COMPONENT(GameLabirinth, MazeLevel, skinGoRightProto, skinGoUpProto, skinGoDownProto, onStopSound,
              onIncompleteSound, onIncompleteMessage, itemsRequired, itemsQueue, itemsQueueHide,
              onGetItemSound)

protected:
    void Init() override;
    void Update_This() override;
    void onPauseStart() override;
    void onPauseEnd() override;

    /// At the end of the set-up.
    virtual void Init_This() {}
    /// The walker has come to a stand at `currNode`, during play.
    virtual void onGoComplete();
    /// For whatever else moves in a maze.
    virtual void Pause_This() {}
    virtual void Unpause_This() {}

    void goWalkerTo(Node* nodeTo);
    void goWalkerTo(Vec2 dir) { goWalkerTo(MazeGraph::getNodeTo(currNode, dir)); }
    Vec3 walkerPosition() const;
    bool isInReach(Ref<Object> thing, Vec3 pos) const;
    /// The first item in reach; -1 when there is none.
    int getNearestItemIndex(Vec3 pos) const;
    /// Lets the item float away, and empties its slot.
    void removeItem(int n);
    void countItem();
    void onIncomplete();
    void flinch();

    Ref<ObjectAnimationPlayer> walker;
    WalkerState walkerState = WalkerState::NONE;
    /// Where the move began; `currNode` at a stand, and null before the first move.
    Node* fromNode = nullptr;
    int itemsCount = 0;

private:
    void steer(Node* nodeTo, Vec2 dir) override;
    void setWalker(WalkerState state);
    void createSkin(WalkerState facing);
    void arrive();
    bool readyToHarvest(int n) const { return !itemsQueue || currItemN >= n; }
    void harvestItem(int n);
    bool IsPlayingAudio() const { return IsAudioPlaying(); }

    Vec3 walkerBaseScale{1}; ///< Of the skin as it was made.
    int currItemN = 0;       ///< The next item in order.
};
