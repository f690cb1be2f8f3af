#pragma once

#include "bitmap.h"
#include "files.h"

namespace baker {

/// The layout of the frames' file; the engine reads no other.
constexpr int framesVersion = 5;

/// Scene units; y grows upwards.
struct Pair {
    double x = 0, y = 0;
};

/// One picture of an atlas.
struct Frame {
    std::string name; ///< With ".png".
    Bitmap bitmap;
    Pair size;
    Pair offset;     ///< From the pivot to the picture's centre.
    Pair sourceSize; ///< A box around the picture whose centre is the pivot.
};

/// Where an atlas lies below the output folder.
struct AtlasFiles {
    AtlasFiles(const Path& output, const std::string& name);

    std::string name;
    Path texture, frames, description, material;
    Path stamp; ///< Holds the fingerprint of what the others were made from.
};

/// Writes the texture, whole and frame by frame, its property list and its material. `source` is blamed when
/// the frames do not fit.
void writeAtlas(const AtlasFiles& files, const std::vector<Frame>& frames, const Path& source);

} // namespace baker
