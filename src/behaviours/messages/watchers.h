#pragma once

#include "core/obj_base.h"

/// Waits until every message of a list has come, in any order.
class ObjectMessageCollector : public ObjBase {
public:
    std::string onCompleteMessage;
    std::vector<std::string> messagesToCollect; ///< One that is listed twice must come twice.
    bool resetOnFinish = false;                 ///< Then waits for them all again.
    COMPONENT(ObjectMessageCollector, ObjBase, onCompleteMessage, messagesToCollect, resetOnFinish)

    Action onCompleteAction; ///< Called after `onCompleteMessage`.

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override { Reset(); }

private:
    void Reset() { messages = messagesToCollect; }

    std::vector<std::string> messages; ///< Still awaited.
};

/// Reports when named objects have all come to stand exactly on their points, and when one has left.
/// An object that is deleted has left.
class ObjectMessageOnPosition : public ObjBase {
public:
    std::vector<std::string> objNames;
    std::vector<Vec3> positions; ///< Local, one for each name.
    std::string onEnterMessage;
    std::string onExitMessage;
    COMPONENT(ObjectMessageOnPosition, ObjBase, objNames, positions, onEnterMessage, onExitMessage)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    bool allInPlace() const;

    std::vector<Ref<Object>> objs;
    bool enterComplete = false;
};
