#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <string>
#include <string_view>

struct BufferEvent {
    std::string eventName, field, value;
};

/// The one place where usage events are formed. They go to the debug log and never leave the device.
class Analytics : public Component {
public:
    COMPONENT(Analytics, Component)

    /// Adds the component to the root object, once.
    static void Init();
    /// Sends what is still queued.
    static void Close();

    static void LevelStart(std::string_view level_id);
    /// Call it before the result is recorded, or a first win is not seen as one. `time` is in seconds.
    static void LevelComplete(std::string_view level_id, int stars, float time);
    static void LevelFailed(std::string_view level_id);
    static void LevelAbort(std::string_view level_id);

    static void SendEvent(std::string_view eventName, std::string_view value);
    static void SendEvent(std::string_view eventName, std::string_view field, std::string_view value);

    /// Queues an event. The queue sends one every five seconds.
    static void BufferEvent(std::string eventName, std::string field, std::string value);
    static void BufferEvent(std::string eventName, std::string value);
    static void AddBufferEvent(::BufferEvent event);
    static void SendBufferEvents();

protected:
    void eachFrame() override;
    void whenDestroyed() override { sendAll(); }

private:
    void sendOldest();
    void sendAll();

    static inline Ref<Analytics> Instance;
    std::deque<::BufferEvent> bufferEventList;
    float lastSendTime = -1; ///< Negative while the queue is idle.
};
