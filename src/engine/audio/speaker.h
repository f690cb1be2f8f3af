#pragma once

#include <cstdint>
#include <vector>

/// Where sound goes. Without one the game is silent, and runs just the same.
namespace Speaker {

constexpr int rate = 44100;
constexpr int channels = 2;

/// Opens the sound device, if there is one and somebody listens. Only the first call tries.
void open();
/// Mixes into memory instead, and only as far as `record` asks.
void openForRecording();
bool isOpen();

/// The next `count` samples for each side, left and right in turn.
std::vector<std::int16_t> record(int count);

} // namespace Speaker
