#pragma once

#include "flow/game.h"

class ProgressBar;

/// Gusts tilt something on a pivot, and the player levels it by tilting the device, or by pointing
/// to one side of the screen. The longer it stays up, the more stars it earns.
class GameBallance : public Game {
public:
    float forceMax = 20;                 ///< Degrees a second; scales the player's force and the gusts.
    std::vector<std::string> shakeNames; ///< What turns with the tilt.
    std::vector<std::string> moveNames;  ///< What slides sideways with it.
    float delayTimeMin = 1;              ///< Seconds of calm between gusts.
    float delayTimeMax = 2;
    float maxShakeAngle = 45; ///< Beyond this it tips over.
    float maxMoveWidth = 300; ///< How far things have slid by then.
    float timeCooper = 45;    ///< Seconds for one, two and three stars.
    float timeSilver = 60;
    float timeGold = 90;
    Vec2 mouseForceCore; ///< The neutral pointer, in screen pixels; (0, 0) stands for the centre.
    COMPONENT(GameBallance, Game, forceMax, shakeNames, moveNames, delayTimeMin, delayTimeMax, maxShakeAngle,
              maxMoveWidth, timeCooper, timeSilver, timeGold, mouseForceCore)

    int currStars() override;

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void Update_This_Always() override;

private:
    std::vector<Ref<Object>> getObjs(const std::vector<std::string>& names) const;

    Vec2 MouseForceCore() const;
    /// The player's force, in degrees a second.
    float getAcceleratorForce() const;

    void runGusts();
    float getRandomForce();
    float getNextForceTime() const;

    void tiltBy(float dangle);
    void setShakersMovers(float dangle, float angle);
    void showTime();
    void endPlay();

    std::vector<Ref<Object>> shakeObjs;
    std::vector<Ref<Object>> moveObjs;
    std::vector<Vec3> moveObjsBasePos;
    Ref<ProgressBar> progressBar;
    float currAngle = 0; ///< Degrees, clockwise.
    int starsEarned = 0;

    float force = 0; ///< Of the gust that blows; 0 in a calm.
    float lastForce = 0;
    float nextForceTime = -1;
    float lastForceTime = -1; ///< When the gust began.
    float stopForceTime = -1; ///< When it ends at the latest.
};

/// A rail across the screen that shows how to steer a `GameBallance` with a finger.
class SteeringTrack : public ObjBase {
public:
    Ref<Object> rail;    ///< Drawn for the narrowest screen, and stretched for the others.
    Ref<Object> knob;    ///< Follows the pointer during play.
    Ref<Object> advice;  ///< Shows where the pointer should be.
    Ref<Object> lean;    ///< Slides with the tilt, from a local x of 0.
    float fullLean = 60; ///< The slide that calls for the pointer at the screen's edge.
    float margin = 100;  ///< From the rail's ends to the screen's edges.
    Sound pressSound;
    COMPONENT(SteeringTrack, ObjBase, rail, knob, advice, lean, fullLean, margin, pressSound)

protected:
    void eachFrame() override;

private:
    bool wasPressed = false;
};
