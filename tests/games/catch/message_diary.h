#pragma once

#include "core/obj_base.h"

#include <algorithm>
#include <functional>

/// Notes, at each of the messages that it listens for, what the test asks of the scene at that
/// moment: a game that tells of a step before it has counted it shows the listeners a stale count.
class MessageDiary : public ObjBase {
public:
    std::vector<std::string> messages;
    COMPONENT(MessageDiary, ObjBase, messages)

    std::function<std::string()> note;
    std::vector<std::string> lines; ///< The message, a space and the note.

    void CatchMessage(const std::string& message) override {
        if (note && std::ranges::find(messages, message) != messages.end())
            lines.push_back(message + " " + note());
    }
};

/// The diary that the scene's object "diary" holds.
MessageDiary& messageDiary();
