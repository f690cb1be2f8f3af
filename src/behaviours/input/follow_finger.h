#pragma once

#include "core/obj_base.h"

/// Jumps under any touch on the screen, and glides home when that ends. It ignores freeze and lock.
class ObjectFollowFinger : public ObjBase {
public:
    bool startOnAwake = true;
    std::string messageToStart;
    COMPONENT(ObjectFollowFinger, ObjBase, startOnAwake, messageToStart)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    Vec3 startPos{1, 1, 1};
    bool started = false;
    bool isDrag = false;
};
