#include "core/randomizer.h"

#include "engine/base/random.h"

Randomizer::Randomizer(int minValue, int maxValue) : minValue(minValue), maxValue(maxValue) {
    Reset();
}

void Randomizer::Reset() {
    array.clear();
    for (int value = minValue; value < maxValue; ++value)
        array.push_back(value);
    if (array.empty())
        array.push_back(0);
}

int Randomizer::GetRandom() {
    const int value = getRandom();
    lastValue = value == lastValue ? getRandom() : value;
    return lastValue;
}

int Randomizer::getRandom() {
    const auto drawn = array.begin() + Random::integer(0, static_cast<int>(array.size()));
    const int value = *drawn;
    array.erase(drawn);
    if (array.empty())
        Reset();
    return value;
}
