/*
 * Sends messages on timers that an incoming message can set off. The handlers record a time, and
 * the per-frame methods compare it with `now()` to decide what is due. In the two list senders a
 * negative time means not yet running, so start messages are ignored while it is 0 or more.
 */
#include "behaviours/messages/generators.h"

#include "behaviours/message_match.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(ObjectMessageGenerator);
REGISTER_COMPONENT(ObjectMessageSetGenerator);
REGISTER_COMPONENT(ObjectMessageOnTimeGenerator);

void ObjectMessageGenerator::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        activate();
}

void ObjectMessageGenerator::whenCreated() {
    if (startOnAwake)
        activate();
}

void ObjectMessageGenerator::Update_This() {
    if (!isPlaying || now() - lastTime < randomDelta)
        return;
    SendMessage(messageToThrow);
    beginWait();
}

void ObjectMessageGenerator::activate() {
    // Shared by the tap, the start message and `startOnAwake`, so a second start message stops it.
    // Starting draws a wait first; nothing is sent at once.
    isPlaying = !isPlaying;
    if (isPlaying)
        beginWait();
}

void ObjectMessageGenerator::beginWait() {
    lastTime = now();
    randomDelta = Random::real(minDelay, maxDelay);
}

void ObjectMessageSetGenerator::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart) && lastThrowTime < 0)
        ThrowMessage();
}

void ObjectMessageSetGenerator::whenStarted() {
    if (startOnAwake)
        ThrowMessage();
}

void ObjectMessageSetGenerator::onTapAction() {
    if (throwOnTap)
        ThrowMessage();
}

void ObjectMessageSetGenerator::Update_This() {
    if (lastThrowTime >= 0 && DT > 0 && now() - lastThrowTime > DT)
        ThrowMessage();
}

void ObjectMessageSetGenerator::ThrowMessage() {
    const int count = static_cast<int>(messagesToThrow.size());
    if (count == 0)
        return;
    // With 3 messages in turn, the third send leaves `currN` at 3, and 3 % 3 starts the list
    // again.
    const int due = currN % count;
    currN = randomize ? Random::integer(0, count) : due + 1;
    lastThrowTime = now();
    DT = minDT > 0 && maxDT > 0 ? Random::real(minDT, maxDT) : -1;
    // Last, since the message may be this generator's own start message.
    SendMessage(messagesToThrow[due]);
}

void ObjectMessageOnTimeGenerator::CatchMessage(const std::string& message) {
    if (!matches(message, messageToStart) || startTime >= 0)
        return;
    startTime = now();
    currN = 0;
}

void ObjectMessageOnTimeGenerator::eachFrame() {
    if (startTime < 0 || (currN < timeList.size() && now() - startTime < timeList[currN]))
        return;
    if (currN < messageList.size()) {
        Log::warning("{}", currN);
        SendMessage(messageList[currN++]);
    }
    if (currN >= messageList.size()) {
        // Cleared before sending, so that a stop message equal to the start message can begin a
        // new run.
        startTime = -1;
        SendMessage(onStopMessage);
    }
}
