#pragma once

#include <functional>

class DrawList;

/// Draws over the scene, in screen pixels and with or without a camera, for as long as it lives.
class Overlay {
public:
    /// Must not add, move or destroy objects, nor overlays.
    using Draw = std::function<void(DrawList&)>;

    /// A higher `order` lies on top; of equal ones, the younger.
    explicit Overlay(Draw draw, int order = 0);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    ~Overlay();

    static void drawAll(DrawList& list);

private:
    Draw draw;
    int order;
};
