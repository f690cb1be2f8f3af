#pragma once

#include "flow/game.h"
#include "games/catch/flick_piece.h"

class ProgressBar;

/// The base of the games in which the player pulls back from an own piece and lets go, to knock the
/// opponent's pieces against a border. Dots show the shot, and only one piece is shot at a time.
class FlickGame : public Game {
public:
    std::string myItemsContainer = "ITEMS-MY";
    std::string enemyItemsContainer = "ITEMS-ENEMY";
    std::string borderTag = "OBSTACLE";
    std::string dotProto;       ///< The template of one dot of the trace.
    float maxForce = 10;        ///< The speed of a full shot, in scene units per second.
    float maxDragDist = 300;    ///< The pull that gives a full shot.
    float maxTraceLenght = 500; ///< At a full pull.
    float maxMoveTime = 3;      ///< Seconds after which a shot piece is stopped dead.
    Sound onMyOutAudio;
    Sound onEnemyOutAudio;
    std::string onEnemyOutMessage;
    std::string progressBarName = "PROGRESS";
    COMPONENT(FlickGame, Game, myItemsContainer, enemyItemsContainer, borderTag, dotProto, maxForce,
              maxDragDist, maxTraceLenght, maxMoveTime, onMyOutAudio, onEnemyOutAudio, onEnemyOutMessage,
              progressBarName)

protected:
    /// The slot of a removed piece is empty, so indices never change.
    using Items = std::vector<Ref<FlickPiece>>;

    /// Gives the object the game's own kind of piece.
    virtual Ref<FlickPiece> addItem(Object& object, Callback<int> onStop, Callback<int> onOut) = 0;
    /// A piece of either side has touched a border.
    virtual void onItemOut(int id) = 0;
    /// Wins or loses if the pieces that are left say so.
    virtual void judge() = 0;

    /// Sets up both sides and the bar of the opponent's pieces.
    void initItems();
    /// A hidden row of `n` dots, which shrink from the first scale to the second.
    Ref<Object> initTrace(int n, float scaleMax, float scaleMin);

    /// -1 when no piece has that id.
    static int getItemIndex(const Items& items, int id);
    static int getItemsCount(const Items& items);
    /// Deletes the piece if it is one of these.
    Items& clearItem(Items& items, int id, const Sound& onClearAudio);
    /// Takes the piece off and counts it, if it is the opponent's. Only during play is it cheered.
    void knockOut(int id);
    /// Judges, unless a shot is still on its way.
    void checkFinish();

    void Update_This() override;
    void onPauseStart() override { endPull(); }

    Items itemsMy;
    Items itemsEnemy;
    Ref<Object> trace;
    int throwItemIndex = -1; ///< The own piece that still moves from its shot.

private:
    Items getItemsList(const std::string& containerName, Callback<int> onTouch, Callback<int> onStop,
                       Callback<int> onOut);
    void onItemTouch(int id);
    void onItemStop(int id);

    void pullTo(Vec2 point);
    void drawTrace(Vec2 dv);
    void release();
    void endPull();
    bool isPulling() const { return startTouchPos != NULL_VECTOR2; }

    Ref<ProgressBar> progressBar;
    int currItemIndex = -1; ///< The own piece that is being aimed.
    Vec2 startTouchPos = NULL_VECTOR2;
    Vec2 lastTouchPos = NULL_VECTOR2;
};
