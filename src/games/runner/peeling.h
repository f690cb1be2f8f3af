#pragma once

#include "core/touch_object.h"
#include "flow/game.h"

class AnimatedSprite;
class ProgressBar;

/// Things slide in one after another, and strokes in one direction take their peel off.
class GamePeeling : public Game {
public:
    /// In playing order. The children of each one's "ITEMS" are its pieces of peel.
    std::vector<std::string> containersNames;
    /// For each container, the `AnimatedSprite` of the shaving that grows under the finger.
    std::vector<std::string> chanksNames;
    float dragAngleMin = 0; ///< Degrees; 0 is to the right and 90 upwards.
    float dragAngleMax = 0;
    float maxDragDist = 50; ///< The stroke that fades a piece fully, and that makes one shaving.
    std::vector<Sound> onPeelSound;
    std::vector<Sound> onOkSound;
    std::string onOkMessage; ///< A container is bare, and another follows.
    COMPONENT(GamePeeling, Game, containersNames, chanksNames, dragAngleMin, dragAngleMax, maxDragDist,
              onPeelSound, onOkSound, onOkMessage)

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

private:
    void startContainer(int n);
    void startContainerComplete() { started = true; }
    void preparePieces(const Object& container);
    /// Also shows how many pieces are left.
    bool IsContainerComplete();
    bool isAtLastContainer() const { return currContainerN >= std::ssize(containers) - 1; }

    void onPeel(int id, float alpha);
    /// True while the shaving has yet to reach its last frame.
    bool growShaving(Vec2 strokeScreen);
    void hideShaving();

    std::vector<Ref<Object>> containers;
    int currContainerN = -1;
    std::vector<Ref<AnimatedSprite>> chanks;
    std::vector<Ref<Object>> items;       ///< The pieces of the container in play.
    Vec2 startPointScreen = NULL_VECTOR2; ///< Where the present shaving began.
    Ref<ProgressBar> progressContainer;
    Ref<ProgressBar> progressPeel;
};

/// A piece of peel. It fades with the length of a stroke that began on it, and then drops away.
class GamePeelingItem : public TouchObject {
public:
    float dragAngleMin = -45;
    float dragAngleMax = 45;
    float maxDragDist = 100;
    COMPONENT(GamePeelingItem, TouchObject, dragAngleMin, dragAngleMax, maxDragDist)

    Callback<int, float> onPeel; ///< Hears the object's id and its new alpha.

    void Init(float angleMin, float angleMax, float dragDist, Callback<int, float> peeled);

protected:
    void onTouchAction() override { isTouched = true; }
    void Update_This() override;

private:
    void peel(Vec2 stroke);

    Vec2 startTouchPointScreen = NULL_VECTOR2;
    bool isTouched = false; ///< Stays set until the finger lifts, wherever that goes.
    float alphaLast = 1;    ///< When the stroke began.
};
