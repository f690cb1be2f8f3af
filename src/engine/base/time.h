#pragma once

/// The clocks, in seconds since the program started. They move once a frame.
/// A component reads the one that suits its object through its own `now()` and `deltaTime()`.
namespace Time {

/// After a stall the game goes on from where it was: no frame lasts longer than this.
constexpr float longestFrame = 0.1f;

/// Game time: scaled, and capped in each frame.
float now();
float delta();

/// The play clock: game time without the frames that were held.
float playNow();
float playDelta();

/// Neither scaled, capped nor held.
float real();
float realDelta();

/// The number of the current frame; 0 before the first.
int frame();

float scale();
void setScale(float scale);

/// Stops or releases the play clock, and with it every object but those with `Hold::ignores`.
void hold(bool held);
bool isHeld();

/// Begins a frame that comes `realSeconds` after the last one.
void advance(double realSeconds);

} // namespace Time
