#pragma once

#include "core/obj_base.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"

/// What both kinds of sprite share: a textured rectangle that they build for their object.
/// The object gets a mesh filter and a renderer if it has none.
class QuadSprite : public ObjBase, public MeshBuilder {
public:
    Vec2 size{1, 1};                ///< In scene units.
    Vec2 zero{0.5f, 0.5f};          ///< The pivot, as a share of the size from the lower left corner.
    Rect textureCoords{0, 0, 1, 1}; ///< As shares of the texture, y from the top.
    COMPONENT(QuadSprite, ObjBase, size, zero, textureCoords)

    /// Builds the quad anew.
    virtual void Redraw() = 0;
    void UpdateMesh() { Redraw(); }
    void ensureMesh() override;

    Vec2 getSize() const { return size; }
    /// The pivot in scene units.
    Vec2 Zero() const { return zero * size; }
    void Zero(Vec2 pivot) { setShareOfSize(zero, pivot); }

    /// In pixels; zero without a texture.
    Vec2 TextureSize() const;
    /// `textureCoords` in pixels.
    Rect NonNormalizedTextureCoords() const;
    /// From pixels. The quad is not rebuilt.
    void setTextureCoords(Rect pixels);

protected:
    void whenCreated() override { Redraw(); }
    /// Once more, for the fields that were set after the component was added.
    void whenStarted() override { Redraw(); }

    /// `turned` is for a picture that the texture holds turned by a quarter.
    static Mesh CreateMesh(Vec2 extent, Vec2 pivot, Rect coords, bool turned = false);
    /// Leaves `share` alone while the sprite has no size.
    void setShareOfSize(Vec2& share, Vec2 units) const;

    MeshFilter& filter() const;
    MeshRenderer& renderer() const;

private:
    Vec2 pixelsPerShare() const;

    mutable Ref<MeshFilter> meshFilter;
    mutable Ref<MeshRenderer> meshRenderer;
};
