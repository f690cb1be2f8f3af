#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"
#include "games/common/stepping.h"

class ProgressBar;

/// Copies of the items fly across the screen in straight lines. One that collides with the catcher is
/// caught, and one that ends its flight is lost. A `GameItemsCatch_Jumper` moves the catcher.
class GameItemsCatch : public Game {
public:
    std::string catcherName = "CATCHER";
    std::string itemsContainerName = "ITEMS";
    Vec2 flyAxis{-1, 0}; ///< A flight from p ends at p + 2 * flyAxis * p + flyDist, so -1 mirrors.
    Vec2 flyDist;
    float flyTimeMin = 1; ///< Seconds. Flights and pauses shorten as the catches mount.
    float flyTimeMax = 3;
    float delayMin = 1;
    float delayMax = 3;
    std::vector<Sound> onCatchAudios;
    std::vector<Sound> onLostAudios;
    std::string onCatchMessage;
    std::string onLostMessage;
    std::string progressBarName = "PROGRESS";
    std::string progressFailName = "PROGRESS-FAIL";
    int countMax = 20;
    int failCountMax = 3;
    COMPONENT(GameItemsCatch, Game, catcherName, itemsContainerName, flyAxis, flyDist, flyTimeMin, flyTimeMax,
              delayMin, delayMax, onCatchAudios, onLostAudios, onCatchMessage, onLostMessage, progressBarName,
              progressFailName, countMax, failCountMax)

    int currStars() override { return losses.stars(); }
    /// A random value from a window, a quarter of the range wide, that slides from the range's top at
    /// rate 0 to its bottom at rate 1.
    static float getRated(float tFrom, float tTo, float rate);

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

private:
    void correctParams();
    float pace() const;
    float getDelay() const;
    float getFlyTime() const;
    void launchItem();

    void onCollide(Ref<Object> collider);
    void onFlyComplete(Ref<Object> item);
    /// False for whatever is not an item in flight.
    bool endFlight(Ref<Object> item);
    /// Deletes the items with an effect, and says how many they were.
    int takeAway(std::vector<Ref<Object>>& list, std::string_view effect);
    void onCaught(int caught);
    void onLost(int lost);

    std::vector<Ref<Object>> itemProtos;
    float nextLaunchTime = -1;
    Randomizer rndItem;
    Randomizer rndCatchAudio;
    Randomizer rndLostAudio;
    Ref<ProgressBar> progressBar;
    int count = 0;
    MistakeCounter losses;
    std::vector<Ref<Object>> itemsFlying;
    // Reported since the last step.
    std::vector<Ref<Object>> itemsCatched;
    std::vector<Ref<Object>> itemsLost;
};

/// Steps its object to and fro at a tap of two buttons, or by the arrow keys. Its parent must be at
/// the origin. In a level it steps only during play.
class GameItemsCatch_Jumper : public ObjBase {
public:
    std::vector<Sound> onActionAudios;
    Vec3 dv{100, 0, 0};                ///< One step to the right.
    Rect range{-512, -384, 1024, 768}; ///< Where a step may end; a side of 0 sets no bound.
    float time = 1;                    ///< Seconds for a step, and for one pass of the object's clip.
    bool toFlip = false;               ///< Faces the way that it steps.
    bool flipOnX = false;              ///< Faces the middle of the screen after each step.
    std::string buttonLeft = "button-left";
    std::string buttonRight = "button-right";
    COMPONENT(GameItemsCatch_Jumper, ObjBase, onActionAudios, dv, range, time, toFlip, flipOnX, buttonLeft,
              buttonRight)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    void onLeft() { step(true); }
    void onRight() { step(false); }
    void step(bool toLeft);
    void faceLeft(bool left);
    bool isInRange(Vec3 pos) const;
    void goTo(Vec3 pos);
    void goToComplete();

    Ref<ClipPlayer> anime;
    Stepping steps;
    Randomizer rndAudio;
};
