#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

class Body;
class ObjectText;
class ProgressBar;

/// A level of rounds on the ice. In each, four arrows push a sliding skater, who must reach a target
/// before a countdown runs out. The countdown is shorter in every round.
class SkatingGame : public Game {
public:
    std::string playerName = "PLAYER"; ///< Carries a `Body`. Names separated by "/" lead deeper.
    bool playerRight = true;           ///< The picture faces right, and is mirrored to slide left.
    Clip playerGlideClip;
    float playerPushForce; ///< The impulse of one push.
    int maxCount = 10;     ///< Rounds.
    int maxFailCount = 5;
    int stepTimeMax = 15; ///< Seconds of the first round.
    int stepTimeMin = 5;  ///< What the rounds shrink towards.
    std::string onRightMessage;
    std::string onWrongMessage;
    COMPONENT(SkatingGame, Game, playerName, playerRight, playerGlideClip, playerPushForce, maxCount,
              maxFailCount, stepTimeMax, stepTimeMin, onRightMessage, onWrongMessage)

    int currStars() override { return mistakes.stars(); }

protected:
    explicit SkatingGame(float pushForce) : playerPushForce(pushForce) {}

    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }
    void onKeyboardUp() override { onUp(); }
    void onKeyboardDown() override { onDown(); }

    /// At the start of a round.
    virtual void chooseTarget() = 0;
    virtual Vec3 targetPosition() const = 0;
    virtual float reachDistance() const = 0;
    /// The round is counted already. Must lead to `goOnAfter`.
    virtual void StopRound(bool correct) = 0;
    virtual bool takesPushes() const { return isPlaying(); }

    /// The next round, or the result if that was the last.
    void goOnAfter(float delay);
    bool roundStarted() const { return stepEndTime > 0; }
    void playOnSkater(const Clip& clip);
    /// Follows names separated by "/" down from the level.
    Ref<Object> requiredPath(std::string_view path) const;

    Ref<Body> player;

private:
    void onLeft() { pushPlayer({-1, 0, 0}); }
    void onRight() { pushPlayer({1, 0, 0}); }
    void onUp() { pushPlayer({0, 1, 0}); }
    void onDown() { pushPlayer({0, -1, 0}); }
    void pushPlayer(Vec3 dir);
    void faceForward();

    void startRound();
    void endRound(bool reached);
    void setTimeCounter(float seconds);
    Task GameOver(float delay);

    Ref<ProgressBar> progress;
    Ref<ProgressBar> progressTime;
    Ref<ObjectText> txtTime;
    MistakeCounter mistakes;
    int count = 0;          ///< Rounds played, won or not.
    float stepEndTime = -1; ///< Below 0 between rounds.
    int lastTxtTime = -1;
    bool playerFlipped = false;
};
