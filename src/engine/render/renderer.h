#pragma once

#include "engine/render/draw_list.h"

namespace Renderer {

/// Lists what there is to see now: a takeover's picture, or else the scene and its overlays.
/// Needs no GL. The list holds until the next call.
const DrawList& compose();
/// Adds the scene as it stands, for a takeover that shows it.
void addScene(DrawList& list);
/// Draws a list to the window, or off screen when there is none; returns the number of draw calls.
int paint(const DrawList& list);
/// How many times the list paints each pixel of the screen, on average. For measuring.
double overdraw(const DrawList& list);
/// The share of the screen that the last painting painted again. For measuring.
double paintedShare();
/// Waits until the driver has done all it was given, for those who time it.
void finishPainting();

/// Shows the present picture in the window, unless it shows that already. True when it drew.
bool drawFrame();
/// The present picture at the screen's size, with or without a window.
Image snapshot();

/// Frees the video memory of textures that were not drawn lately. They come back on demand.
void releaseUnusedTextures();
/// The number of textures that hold video memory.
int residentTextures();

} // namespace Renderer
