#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

class Body;
class GameHockey_Item;
class TouchObject;

/// The puck rides on a holder that the scene moves. A touch on the slider shows the way to the gates
/// and lifting the finger shoots, so the skill is in the moment. A puck that stops short is a miss.
class GameHockeyThrow : public Game {
public:
    std::string traceDotProto; ///< The template of one dot.
    int traceDotsCount = 20;
    std::string sliderName = "slider";
    std::string gatesName = "gates";
    std::string shaibaName = "shaiba"; ///< The puck.
    float shaibeThrowForce = 100;      ///< The speed of a shot, in scene units per second.
    Sound onThrowAudio;
    std::vector<Sound> onBumpAudios;
    std::vector<Sound> onGoalAudio;
    Sound onFailAudio;
    int maxCount = 10;    ///< Goals that win.
    int maxFailCount = 3; ///< Misses that lose.
    std::string onThrowMessage;
    std::string onGoalMessage;
    std::string onMissMessage;
    COMPONENT(GameHockeyThrow, Game, traceDotProto, traceDotsCount, sliderName, gatesName, shaibaName,
              shaibeThrowForce, onThrowAudio, onBumpAudios, onGoalAudio, onFailAudio, maxCount, maxFailCount,
              onThrowMessage, onGoalMessage, onMissMessage)

    int currStars() override { return misses.stars(); }

protected:
    void Init() override;
    void Update_This() override;
    void onPauseStart() override { stopAiming(); }

private:
    void initShaiba();
    Ref<Object> createTrace(int dots);
    Vec3 getThrowDir() const;
    void updateTrace();

    void onSliderTouch();
    void aim();
    void stopAiming();
    void ThrowShaiba();
    /// Shot, but still or again by the holder.
    bool isStuck() const;

    void onShaibaBorder(int id);
    void onShaibaBump(int bullet_id, int target_id);
    void onShaibaStop(int id);
    void updateProgress();
    void RestartShaiba();

    Ref<GameHockey_Item> shaiba;
    Ref<Body> shaibaRigid;
    Ref<Object> shaibaParent; ///< The holder.
    Vec3 shaibaBasePosition;  ///< On the holder.
    Ref<Object> gates;
    Ref<Object> trace;
    Ref<TouchObject> slider;
    Ref<ProgressBar> progressBar;
    Randomizer rndGoalAudio;
    MistakeCounter misses;
    int count = 0;
    bool toUpdateProgress = false; ///< A goal or a miss waits for the next frame.
    bool sliderTouched = false;
    bool shaibaIsGlide = false;
    float throwShaibaTime = -1;
    Vec3 lastTracePos; ///< Where the trace was when its dots were last laid out.
};
