#pragma once

#include "engine/scene/component.h"

class Sprite2D;

/// Animates the object's `Sprite2D` by moving its texture rectangle over a grid of frames, row by
/// row. The sprite's size is taken as the size of one frame in pixels.
class AnimationCaders : public Component {
public:
    Vec2 texSize{512, 512}; ///< Of the sheet, in pixels.
    int cadersNumber = 1;
    int cadersPadding = 2; ///< Pixels between neighbouring frames.
    int speed = 10;        ///< Frames per second.
    COMPONENT(AnimationCaders, Component, texSize, cadersNumber, cadersPadding, speed)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    Rect frameRect(int n) const;

    Ref<Sprite2D> spr;
    Rect firstTexCoords; ///< In pixels.
    float currFloat = 0; ///< The number of the frame, with the share of it that has passed.
};
