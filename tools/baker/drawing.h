#pragma once

#include "atlas.h"
#include "library.h"

namespace baker {

/// An SVG file, made independent of the library and sized for its atlas.
class Drawing {
public:
    /// `density` is in texture pixels to the scene unit.
    Drawing(const Path& file, const Library& library, int density);

    /// Together these decide the frame.
    std::string frameName() const { return file.stem().string() + ".png"; }
    const std::string& text() const { return svg; }

    Frame render() const;

private:
    void readViewBox(pugi::xml_node root);

    Path file;
    std::string svg;
    Pair size, centre;
    int pixelsWide = 0, pixelsHigh = 0;
};

} // namespace baker
