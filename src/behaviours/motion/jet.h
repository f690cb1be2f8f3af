#pragma once

#include "core/obj_base.h"

/// Squirts the object from its place in a random direction, again and again.
class ObjectJet : public ObjBase {
public:
    std::string messageToStart;
    std::string messageToStop; ///< Lets the present squirt finish.
    float angleFrom = -45;     ///< Degrees from the x axis.
    float angleTo = 45;
    float distMax = 200;
    float time = 0.5f; ///< Seconds of one squirt.
    bool fade = false;
    bool startOnAwake = true;
    COMPONENT(ObjectJet, ObjBase, messageToStart, messageToStop, angleFrom, angleTo, distMax, time, fade,
              startOnAwake, StartJet)

    /// From where the object is, even in mid-squirt.
    void StartJet();

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;

private:
    void onJetComplete();

    Vec3 startPos;
    bool started = false;
};
