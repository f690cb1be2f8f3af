#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

class Body;
class ObjectRigidBody;

/// A ball must be kept in play for a number of bounces. The level reads no input: the scene gives
/// the player a bat.
class GameBall : public Game {
public:
    std::string ballName = "ball"; ///< It needs a body.
    Sound onCollideAudio;
    Sound onLostAudio;
    int countMax = 50; ///< The bounces that win.
    int failCountMax = 3;
    COMPONENT(GameBall, Game, ballName, onCollideAudio, onLostAudio, countMax, failCountMax)

    int currStars() override { return misses.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onPauseStart() override;
    void onPauseEnd() override;

private:
    Body& body() const;
    void onBallCollide(int id);
    void onBallOut(int id);
    void restAt(Vec3 position);
    void stopBall();
    void restartBall();
    Task goBall(float delay);

    Ref<ObjectRigidBody> ball;
    Vec3 ballStartPos;
    std::optional<Vec3> ballPauseSpeed; ///< Only while a pause has stopped a moving ball.
    float screenWidth = 1024;           ///< In scene units.
    Ref<ProgressBar> progressBar;
    MistakeCounter misses;
    int count = 0;
    int countLast = 0; ///< As the bar shows it.
};
