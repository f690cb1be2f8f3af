#pragma once

/// SIGTERM and SIGINT ask the program to end. The main loop ends after the frame under way, and
/// whatever that frame, the start or the tear-down is busy with (a scene that loads, a picture that
/// is decoded, a disk that is slow), the process has ended `graceSeconds` after the signal. Ending
/// then loses no more than a kill would: a stored file is written whole or not at all, and a result
/// is on the disk before the game goes on.
///
/// The signal never waits in the window system's queue, which a flood of clicks can fill.
namespace QuitSignal {

constexpr double graceSeconds =
    0.15; ///< Half of the 0.3 s that ending may take, the rest being the system's.

/// Installs the handlers, once, before anything slow. A program that the game starts gets the
/// usual handling back.
void install();
/// Whether a signal has asked the program to end.
bool received();

} // namespace QuitSignal
