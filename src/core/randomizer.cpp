/*
 * Draws by removing a random value from an array, which is refilled as soon as it is empty, so the
 * next draw finds one.
 */
#include "core/randomizer.h"

Randomizer::Randomizer(int minValue, int maxValue) : minValue(minValue), maxValue(maxValue) {
    Reset();
}

Randomizer::Randomizer(int count, RandomStream stream) : Randomizer(0, count) {
    this->stream = stream;
}

void Randomizer::Reset() {
    array.clear();
    for (int value = minValue; value < maxValue; ++value)
        array.push_back(value);
    if (array.empty())
        array.push_back(0);
}

int Randomizer::GetRandom() {
    // A refilled bag may offer the last value again. With the values 0 and 1, a repeated 1 is used
    // up and 0 follows.
    const int value = getRandom();
    lastValue = value == lastValue ? getRandom() : value;
    return lastValue;
}

int Randomizer::getRandom() {
    const int size = static_cast<int>(array.size());
    const auto drawn = array.begin() + (stream ? stream->integer(0, size) : Random::integer(0, size));
    const int value = *drawn;
    array.erase(drawn);
    if (array.empty())
        Reset();
    return value;
}
