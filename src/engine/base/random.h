#pragma once

#include <cstdint>
#include <utility>
#include <vector>

/// A small generator whose sequence is the same with every compiler and standard library.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed) : state(seed) {}

    /// From `from` up to but not including `to`; `from` when the range is empty.
    int integer(int from, int to);
    /// From `from` to `to`, both included, in either order.
    float real(float from, float to);

private:
    std::uint32_t next();

    std::uint64_t state;
};

/// The game's one stream of random numbers. Not for secrets.
namespace Random {

void seed(std::uint64_t seed);
/// From `from` up to but not including `to`; `from` when the range is empty.
int integer(int from, int to);
/// From `from` to `to`, both included, in either order.
float real(float from, float to);
/// A stream of its own, seeded from this one: what it yields follows from the game's seed and the
/// moment it is made, however many numbers the game draws afterwards (one each frame, say).
RandomStream branch();

/// A uniformly chosen element, or an empty value from an empty list.
template <class T>
T pick(const std::vector<T>& list) {
    return list.empty() ? T{} : list[integer(0, static_cast<int>(list.size()))];
}

template <class T>
void shuffle(std::vector<T>& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[last], list[integer(0, last + 1)]);
}

} // namespace Random
