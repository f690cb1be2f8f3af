#pragma once

#include <memory>

class DrawList;

/// Something that has the frames and the screen to itself for a while, such as a film. Meanwhile
/// the scene and game time stand still; input and real time go on, and the window still closes.
class Takeover {
public:
    /// Takes over from the next frame, or once those that began earlier are over.
    static void begin(std::unique_ptr<Takeover> takeover);
    /// Null while the game has its frames.
    static Takeover* current();
    /// For the frame loop: gives this frame to the current takeover. False when there is none.
    static bool takeFrame(double realSeconds);

    virtual ~Takeover() = default;

    /// False when it is over; it is then destroyed.
    virtual bool step(float realSeconds) = 0;
    virtual void draw(DrawList& list) = 0;
};
