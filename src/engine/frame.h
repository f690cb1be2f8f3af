#pragma once

namespace Frame {

/// Runs one frame that comes `realSeconds` after the last, up to but not including the drawing.
void run(double realSeconds);

} // namespace Frame
