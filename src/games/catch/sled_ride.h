#pragma once

#include "games/common/sled_game.h"

/// The sled is pushed up the hills, and must be ridden down them: pushing while it shoots steeply
/// downhill is a fall, which hurts for as long as it lasts. A hint points at the right button.
class GameBobsley : public SledGame {
public:
    enum class State { RIDE, PUSH, FALL };

    Clip clipPush, clipRide, clipFall;
    std::vector<Sound> audioPush, audioRide, audioFall; ///< They repeat while their state lasts.
    float failSpeed = 0.2f;                             ///< Injuries for each second of a fall.
    COMPONENT(GameBobsley, SledGame, clipPush, clipRide, clipFall, audioPush, audioRide, audioFall, failSpeed)

    GameBobsley() { maxFailCount = 30; }

    int currStars() override;

protected:
    void correctParams() override;
    int hardestHill(float share, int lastIndex) const override;
    void Init() override;
    void ride() override;
    std::string resultKey() const override { return "injuries"; }
    void onKeyboardUp() override { duringPlay (&GameBobsley::onRide)(); }
    void onKeyboardDown() override { duringPlay (&GameBobsley::onPush)(); }

private:
    void onRide();
    void onPush();

    void updateState();
    bool isPlunging() const;
    void startClip(const Clip& clip);
    void startAudio(const std::vector<Sound>& clips, State state);
    void updateHelper();
    void pointAt(Ref<Object> button);
    /// Keeps the sled from turning over.
    void correctRunner();

    Ref<Object> helper; ///< The hint, which is tagged "HELPER" and may be missing.
    Ref<Object> buttonPush, buttonRide;
    bool isPushing = false; ///< The last button was the push.
    Clip currClip;
    State currState = State::RIDE; ///< The one whose sound was started last.
    int helperState = 0;           ///< 1 while the hint points at the push button.
    Quat baseRunnerRotation;
    Quat lastRunnerRotation;
};
