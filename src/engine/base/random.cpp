/*
 * Steps a 64-bit state, mixes it into 32-bit draws and scales these to ranges. The functions in
 * `Random` share one stream, which starts from seed 1 and returns to it at the engine reset.
 */
#include "engine/base/random.h"

#include "engine/base/resets.h"

#include <limits>

/// SplitMix64.
std::uint32_t RandomStream::next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomStream::integer(int from, int to) {
    if (to <= from)
        return from;
    // Widened first, since the span of two ints can overflow an int. The draw is then scaled by
    // the high half of the product: a draw of 2^31 with a count of 6 gives 3.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>((next() * count) >> 32));
}

float RandomStream::real(float from, float to) {
    // Divides by the largest draw, not by 2^32, so that the share can reach 1 and `to` can come
    // out.
    const double share = next() / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return static_cast<float>(from + (static_cast<double>(to) - from) * share);
}

namespace Random {
namespace {
constinit RandomStream stream{1};
const Resets::Entry reseed(Resets::Stage::engine, [] { seed(1); });
} // namespace

void seed(std::uint64_t seed) {
    stream = RandomStream(seed);
}

int integer(int from, int to) {
    return stream.integer(from, to);
}

float real(float from, float to) {
    return stream.real(from, to);
}

RandomStream branch() {
    // Takes one number from the game's stream, so an added branch shifts what the game draws
    // afterwards.
    return RandomStream(stream.integer(0, std::numeric_limits<int>::max()));
}

} // namespace Random
