#pragma once

#include "engine/base/random.h"

#include <optional>
#include <vector>

/// A shuffle bag: every value of a range comes once before any comes again.
/// An empty range always gives 0.
class Randomizer {
public:
    Randomizer() : Randomizer(0) {}
    /// From 0 up to but not including `count`.
    explicit Randomizer(int count) : Randomizer(0, count) {}
    /// From `minValue` up to but not including `maxValue`.
    Randomizer(int minValue, int maxValue);
    /// Draws from a stream of its own, so that its order does not depend on what else draws
    /// random numbers in the meantime.
    Randomizer(int count, RandomStream stream);

    /// Fills the bag again.
    void Reset();
    /// The next value, never the same twice in a row unless the range has only one.
    int GetRandom();
    /// The next value, which may repeat the last where the bag was refilled between them.
    int getRandom();

    /// The next element of a list, for whose length the bag is made anew when it has another range.
    /// An empty list gives an empty value.
    template <class T>
    T pick(const std::vector<T>& list) {
        if (const int count = static_cast<int>(list.size()); minValue != 0 || maxValue != count)
            *this = stream ? Randomizer(count, *stream) : Randomizer(count);
        return list.empty() ? T{} : list[GetRandom()];
    }

private:
    std::vector<int> array; ///< What is still in the bag.
    int minValue;
    int maxValue;
    int lastValue = -1;
    std::optional<RandomStream> stream; ///< Else the game's own.
};
