#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Each prints lines of JSON.

/// A frame of many moving, turning, translucent sprites.
void measureSprites(int sprites, int frames);
/// Every playable scene, or the one that is named, as its winning player plays it. `painting`
/// measures only the overdraw and the painting time of that one, in the present process;
/// `fragments` lists instead which of its pictures ask for how many fragments.
void measureScenes(const std::string& only, bool painting = false, bool fragments = false);
/// A screen that nobody touches, painted in every frame as the game paints it: the share of the
/// screen painted again and the time of a picture's painting (set LP_NUM_THREADS=1 first).
void measureScreen(const std::string& name);
/// The peak memory after each of two laps through the story's levels.
void measureMemory();

inline double percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() * percent / 100];
}
