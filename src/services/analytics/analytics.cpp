/*
 * Turns game events into lines of text and writes them to the debug log through `send`. Level
 * events and `SendEvent` go out at once, while buffered events wait in the queue of a single
 * component, whose `eachFrame` releases them one at a time. Closing or destroying the component
 * empties the queue without that pacing.
 */
#include "services/analytics/analytics.h"

#include "core/account.h"
#include "core/levels.h"
#include "core/obj_base.h"

REGISTER_COMPONENT(Analytics);

namespace {

constexpr float secondsBetweenEvents = 5;
/// Play times are reported in steps of this many seconds.
constexpr int timeStep = 5;

/// The only way out for an event.
void send(std::string_view eventName, std::string_view parameters) {
    Log::debug("Analytics: {} {}", eventName, parameters);
}

std::string describeLevel(std::string_view id) {
    return fmt::format("id={} index={}", id, LEVELS::GetLevelIndex(id));
}

} // namespace

void Analytics::Init() {
    ObjBase::initROOT();
    if (!Instance)
        Instance = ObjBase::Root->add<Analytics>();
}

void Analytics::Close() {
    SendBufferEvents();
}

void Analytics::LevelStart(std::string_view level_id) {
    send("StartLevel", describeLevel(level_id));
}

void Analytics::LevelComplete(std::string_view level_id, int stars, float time) {
    // Half steps go to the even neighbour: 13 seconds are 2.6 steps and become 15, while 12.5
    // seconds are 2.5 steps and become 10.
    const int seconds = roundHalfEven(time / timeStep) * timeStep;
    send("LevelComplete", fmt::format("{} stars={} time={}", describeLevel(level_id), stars, seconds));
    // No stars on the account yet means that this level was not won before.
    if (ACCOUNT::GetStars(level_id) <= 0)
        send("First-Pass", fmt::format("{} time={}", describeLevel(level_id), seconds));
}

void Analytics::LevelFailed(std::string_view level_id) {
    send("StartFailed", describeLevel(level_id));
}

void Analytics::LevelAbort(std::string_view level_id) {
    send("StartAbort", describeLevel(level_id));
}

void Analytics::SendEvent(std::string_view eventName, std::string_view value) {
    SendEvent(eventName, "value", value);
}

void Analytics::SendEvent(std::string_view eventName, std::string_view field, std::string_view value) {
    send(eventName, fmt::format("{}={}", field, value));
}

void Analytics::BufferEvent(std::string eventName, std::string field, std::string value) {
    AddBufferEvent({std::move(eventName), std::move(field), std::move(value)});
}

void Analytics::BufferEvent(std::string eventName, std::string value) {
    BufferEvent(std::move(eventName), "value", std::move(value));
}

void Analytics::AddBufferEvent(::BufferEvent event) {
    // Creates the component on first use, so events can be buffered before anyone has called
    // `Init`.
    Init();
    Instance->bufferEventList.push_back(std::move(event));
}

void Analytics::SendBufferEvents() {
    if (Instance)
        Instance->sendAll();
}

void Analytics::eachFrame() {
    if (bufferEventList.empty())
        return;
    // The wait starts at the first frame that finds an event, so even a lone event stays queued
    // for more than five seconds.
    if (lastSendTime < 0)
        lastSendTime = now();
    if (now() - lastSendTime > secondsBetweenEvents) {
        sendOldest();
        // Going back to -1 makes the next event after a pause wait its full interval again.
        lastSendTime = bufferEventList.empty() ? -1 : now();
    }
}

void Analytics::sendOldest() {
    // The reference points into the queue, so the event must be sent before it is popped.
    const ::BufferEvent& oldest = bufferEventList.front();
    SendEvent(oldest.eventName, oldest.field, oldest.value);
    bufferEventList.pop_front();
}

void Analytics::sendAll() {
    while (!bufferEventList.empty())
        sendOldest();
}
