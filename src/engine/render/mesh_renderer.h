#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/screen_placement.h"

/// Paints the mesh of the object's `MeshFilter` while it is enabled. The object's own material is
/// the shared one with whatever is set here in place of its values.
class MeshRenderer final : public Component {
public:
    Asset<Material> material; ///< Shared.
    std::optional<Color> ownColor;
    std::optional<float> ownCutoff;
    Asset<Texture> ownTexture;
    COMPONENT(MeshRenderer, Component, material, ownColor, ownCutoff, ownTexture)

    Color color() const { return ownColor ? *ownColor : material ? material->color : Color{}; }
    void setColor(Color color) { ownColor = color; }
    float alpha() const { return color().a; }
    void setAlpha(float alpha) { ownColor.emplace(color()).a = alpha; }

    float cutoff() const { return ownCutoff ? *ownCutoff : material ? material->cutoff : 0; }
    void setCutoff(float cutoff) { ownCutoff = cutoff; }

    /// May be null.
    const Asset<Texture>& texture() const { return ownTexture || !material ? ownTexture : material->texture; }
    void setTexture(Asset<Texture> texture) { ownTexture = std::move(texture); }

    /// Null when the object has no filter.
    const Mesh* mesh() {
        const MeshFilter* filter = meshFilter();
        return filter ? &filter->mesh : nullptr;
    }
    /// The object's, or null.
    const MeshFilter* meshFilter();

    /// Where to draw the mesh on the screen, given where it is (from the object to screen pixels):
    /// while it moves, where it was drawn last until some point of it has moved by half a pixel since
    /// or its depth has changed. What drifts, sways or breathes by a fraction of a pixel a frame then
    /// needs no painting again in most frames, and nobody can see the difference. Called once a
    /// picture: a place given twice in a row counts as one where it has come to rest.
    const ScreenPlacement& placeOnScreen(const ScreenPlacement& toScreen, const Mesh& mesh);

private:
    Ref<MeshFilter> filter;
    std::optional<ScreenPlacement> shownToScreen; ///< Where the mesh was drawn last.
    ScreenPlacement lastToScreen;                 ///< Where it was when it was last drawn.
};
