#pragma once

#include "core/touch_object.h"
#include "flow/game.h"

class ObjectAnimationPlayer;
class ObjectParticle;

/// A finger that is put on the worker and dragged to and fro scrubs the worker's clip, and so saws.
/// The first clip of each reactor shows how far the cut has come; the second is the end, which wins.
class GameSawTree : public Game {
public:
    std::string workerName = "WORKER";      ///< Has a collider, and a `ClipPlayer` with one stroke.
    std::vector<std::string> reactorsNames; ///< Each has an `ObjectAnimationPlayer`.
    float slideToSaw = 300;                 ///< Finger travel for a whole stroke, in scene units.
    int countMax = 20;                      ///< Strokes there and back that make the cut.
    std::vector<Sound> workSounds;          ///< In turn, one for each change of direction.
    std::string opilkiName = "OPILKI";      ///< The sawdust's emitter.
    COMPONENT(GameSawTree, Game, workerName, reactorsNames, slideToSaw, countMax, workSounds, opilkiName)

protected:
    void Init() override;
    void Update_This() override;

private:
    void onWorkerTouch(int id);
    void followFinger();
    /// `rate` is a share of a whole stroke, and below 0 for one to the left.
    void updateWorkAnimation(float rate);
    static void setAnimationState(ClipPlayer& anim, float rate);
    void soundStroke(float rate);
    void finishCut();
    void winWhenReactorsRest();

    Ref<ClipPlayer> worker;
    Ref<ObjectParticle> opilki;
    std::vector<Ref<ObjectAnimationPlayer>> reactors;
    Vec2 lastTouchPos = NULL_VECTOR2; ///< In the frame before, while a drag runs.
    float countRate = 0;              ///< The share of the cut that is done.
    std::size_t countWorkSound = 0;
    float rateLast = 0; ///< The last step that made a sound.
};
