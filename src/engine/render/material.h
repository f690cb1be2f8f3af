#pragma once

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

/// How a mesh is painted. A loaded material is shared by all who use it; to change the look of one
/// object, go through its `MeshRenderer`.
struct Material {
    /// The file materials/NAME.yaml, by "NAME" or "materials/NAME"; null when there is none.
    static Asset<Material> load(std::string_view path);

    std::string name;       ///< Without the folder.
    Asset<Texture> texture; ///< None paints the plain colour.
    Color color;            ///< Multiplies the texture.
    /// The "_Cutoff" of a gauge: above 0, the texture shows solid where its alpha reaches this, and
    /// not at all elsewhere.
    float cutoff = 0;
    FIELDS(Material, texture, color, cutoff)
};
