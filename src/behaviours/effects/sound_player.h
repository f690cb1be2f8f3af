#pragma once

#include "core/touch_object.h"

/// Plays a random clip of a list, once or again and again, and announces each. A clip that does not
/// start, as while the effects are muted, counts as having ended.
class ObjectSoundPlayer : public TouchObject {
public:
    std::vector<std::string> onAudioMessages; ///< One for each clip; the first stands in for any missing.
    std::string onFinishMessage;              ///< Not sent by a loop or after a stop.
    std::vector<Sound> audioActions;          ///< Without any, the tap sound is played.
    bool startOnAwake = false;
    std::string messageToStart;
    std::string messageToStop; ///< Fades the clip out.
    bool loop = false;
    float pauseMin = 0; ///< Seconds between the clips of a loop.
    float pauseMax = 1;
    COMPONENT(ObjectSoundPlayer, TouchObject, onAudioMessages, onFinishMessage, audioActions, startOnAwake,
              messageToStart, messageToStop, loop, pauseMin, pauseMax, stopAudio)

    void stopAudio();
    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void Update_This() override;

private:
    void startClip();
    void chooseClip();

    float nextPlayTime = -1; ///< Negative outside a pause.
    std::optional<Randomizer> randomizer;
    bool stoped = true;
};
