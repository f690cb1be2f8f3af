#pragma once

#include "flow/game.h"

/// A piece of the placing puzzle. Its cells are the children that it has when this is added, and
/// their places are where they stand then.
class GamePuzzleTetris_Item : public ObjBase {
public:
    Rect range;         ///< Where in the scene the piece's origin may go.
    Vec2 step;          ///< Of the grid.
    Ref<Object> itemBg; ///< Copied behind each cell when the piece first shows.
    COMPONENT(GamePuzzleTetris_Item, ObjBase, range, step, itemBg)

    /// Counter-clockwise, in degrees.
    void Rotate(float dAngle);
    /// In steps of the grid.
    void Move(Vec2 dir);
    bool OnPlace() const;
    /// Settles into the board over `dt` seconds, and moves no more.
    void Finish(float dt, Action onSettled);

    const std::vector<Ref<Object>>& GetItems() const { return items; }
    bool Enabled() const { return enabled; }
    /// Also switches the colliders of the cells.
    void Enabled(bool movable);

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    void onFinishComplete();

    std::vector<Ref<Object>> items;
    std::vector<Vec3> itemsBasePos; ///< In the scene.
    bool enabled = true;
    float angle = 0; ///< From 0 up to 360.
    Action onComplete;
};

/// The pieces of a picture come one at a time, shifted and turned, and are steered to their places
/// with buttons or keys. The cells of all pieces lie on one grid.
class GamePuzzleTetris : public Game {
public:
    std::string onCompleteMessage; ///< Sent when the last piece is in.
    std::string itemsContainer = "PUZZLE";
    Sound moveAudio;   ///< The piece is tested when this has ended.
    Sound rotateAudio; ///< Likewise.
    Sound placeAudio;  ///< The piece settles for as long as this lasts.
    Sound completeAudio;
    Ref<Object> itemBg;
    bool itemClear = true;       ///< False when a piece's own object is one of its cells.
    std::string onPlacedMessage; ///< Sent when a piece settles.
    COMPONENT(GamePuzzleTetris, Game, onCompleteMessage, itemsContainer, moveAudio, rotateAudio, placeAudio,
              completeAudio, itemBg, itemClear, onPlacedMessage)

protected:
    void Init() override;
    void StartGame() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }
    void onKeyboardUp() override { onUp(); }
    void onKeyboardDown() override { onDown(); }
    void onKeyboardEnter() override { onRotate(); }

private:
    using Item = GamePuzzleTetris_Item;

    void measureGrid();
    Ref<Object> bindButton(const std::string& name, void (GamePuzzleTetris::*operation)());

    void startRound();
    void dropAtRandom();
    void handRotateButtonTo(Object& piece);
    static void itemAppear(Object& obj);

    void onLeft() { onTransform({-1, 0}); }
    void onRight() { onTransform({1, 0}); }
    void onUp() { onTransform({0, 1}); }
    void onDown() { onTransform({0, -1}); }
    void onRotate();
    void onTransform(Vec2 dir, float angle = 0);
    Task IECheck(float delay);
    void Check();

    void gameComplete();
    void onGameWin() { GameWin(); }

    std::vector<Ref<Item>> items; ///< Those that have not been shown yet.
    Ref<Item> currItem;
    Rect range; ///< Around the middles of all cells.
    Vec2 step;
    Ref<Object> buttonOk, buttonLeft, buttonRight, buttonUp, buttonDown, buttonRotate;
};
