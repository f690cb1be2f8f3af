#pragma once

#include "core/touch_object.h"
#include "flow/game.h"

class GameHiddenObjects_Item;

/// The player taps the things that lie about, and a walker, if the scene has one, goes to take each.
/// Nothing is a mistake, and the stars go by the clock.
class GameHiddenObjects : public Game {
public:
    std::string itemsContainerName = "ITEMS";
    std::string walkerName = "WALKER";
    Vec2 walkerSpeed{150, 100}; ///< Scene units per second along x and along y.
    Clip walkerIdleClip;
    Clip walkerGoClip;
    Sound walkerGoAudio;
    std::vector<Sound> takeAudio; ///< For things that bring no sound of their own.
    std::string onTakeMessage;
    COMPONENT(GameHiddenObjects, Game, itemsContainerName, walkerName, walkerSpeed, walkerIdleClip,
              walkerGoClip, walkerGoAudio, takeAudio, onTakeMessage)

    // Among the things that are still in place.

    Ref<Object> getItem(int id) const { return findObjectById(items, id); }
    /// -1 when there is none.
    int getItemIndex(int id) const;
    int getItemsCount() const;

protected:
    void Init() override;

private:
    void onTapItem(int id);
    void walkTo(int index);
    float walkSeconds(Vec2 way) const;
    void flipWalker(Vec3 posTo);

    void takeItem(int index);
    // Two ways to take a thing. Each returns the seconds that it lasts.
    float pickUp(const GameHiddenObjects_Item& item);
    float sendAloft(Ref<Object> item);
    Task takeItemComplete(float delay);
    void onTakeItemComplete();
    void checkFinish();

    std::vector<Ref<Object>> items; ///< The slot of a thing that has been taken is empty.
    std::vector<Ref<Object>> dots;  ///< One for each thing, which fades with it.
    Ref<ClipPlayer> walker;
    Randomizer rndTake;
};

/// Gives a thing a take of its own. The walker stops at its origin and turns to its box collider.
class GameHiddenObjects_Item : public TouchObject {
public:
    Clip takeAnimationClip; ///< The walker's. The take lasts as long as this.
    Sound takeAudioClip;
    COMPONENT(GameHiddenObjects_Item, TouchObject, takeAnimationClip, takeAudioClip)
};
