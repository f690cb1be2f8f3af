#pragma once

// What the engine needs to know of the game's sprites. A component takes these as further bases.

#include "engine/base/math.h"
#include "engine/render/mesh.h"

#include <optional>
#include <string>

class Object;

/// A component that makes its object's mesh.
class MeshBuilder {
public:
    /// Builds the mesh now if that has not happened yet, as before the component's start.
    virtual void ensureMesh() = 0;

protected:
    ~MeshBuilder() = default;
};

/// A component that shows one picture out of several, which a clip can switch.
class PictureHolder {
public:
    /// Null when the object has none. Not to be kept beyond the frame.
    static PictureHolder* of(const Object& object);

    /// A name that `showPicture` takes.
    virtual std::string shownPicture() const = 0;
    /// A frame of the same atlas, with or without ".png".
    virtual void showPicture(const std::string& name) = 0;

protected:
    ~PictureHolder() = default;
};

/// The box around the object's picture in its own coordinates; nothing when it has none.
std::optional<Mesh::Bounds> pictureBounds(const Object& object);

/// The box in the world's x and y around every picture that the tree shows, faded or not; nothing
/// when it shows none. With `switchedOffToo`, also around the pictures that are switched off for now.
std::optional<Rect> shownBox(const Object& top, bool switchedOffToo = false);
