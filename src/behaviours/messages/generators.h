#pragma once

#include "core/touch_object.h"

/// Sends one message again and again, after random waits. A tap switches it on or off.
class ObjectMessageGenerator : public TouchObject {
public:
    std::string messageToStart; ///< Switches it on or off, without the sound and message of a tap.
    bool startOnAwake = false;
    std::string messageToThrow;
    float minDelay = 1; ///< Seconds.
    float maxDelay = 2;
    COMPONENT(ObjectMessageGenerator, TouchObject, messageToStart, startOnAwake, messageToThrow, minDelay,
              maxDelay)

    void CatchMessage(const std::string& message) override;

protected:
    void whenCreated() override;
    void onTapAction() override { activate(); }
    void Update_This() override;

private:
    void activate();
    void beginWait();

    bool isPlaying = false;
    float lastTime = 0;
    float randomDelta = 0;
};

/// Sends the messages of a list one at a time, starting with the first. Once it has sent one it goes
/// on by itself, after random waits, for ever.
class ObjectMessageSetGenerator : public TouchObject {
public:
    std::vector<std::string> messagesToThrow;
    bool randomize = false; ///< Picks at random, repeats included, in place of going round the list.
    bool throwOnTap = false;
    std::string messageToStart; ///< Ignored after the first send.
    bool startOnAwake = false;
    float minDT = 1; ///< Seconds. With either at 0 or less nothing is sent by time.
    float maxDT = 2;
    COMPONENT(ObjectMessageSetGenerator, TouchObject, messagesToThrow, randomize, throwOnTap, messageToStart,
              startOnAwake, minDT, maxDT)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    void ThrowMessage();

    int currN = 0;
    float lastThrowTime = -1; ///< Negative until the first send.
    float DT = -1;            ///< The present wait; 0 or less is endless.
};

/// A timetable: sends a list of messages at fixed times after a start message, one a frame at most.
class ObjectMessageOnTimeGenerator : public ObjBase {
public:
    std::string messageToStart; ///< Ignored while the timetable runs.
    std::vector<std::string> messageList;
    std::vector<float> timeList; ///< Seconds from the start. A message without a time is due at once.
    std::string onStopMessage;
    COMPONENT(ObjectMessageOnTimeGenerator, ObjBase, messageToStart, messageList, timeList, onStopMessage)

    void CatchMessage(const std::string& message) override;

protected:
    void eachFrame() override;

private:
    float startTime = -1; ///< Negative while idle.
    std::size_t currN = 0;
};
