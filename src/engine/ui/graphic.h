#pragma once

#include "engine/render/mesh_renderer.h"

/// A widget that is seen. Its colour is that of its object, so tints and fades reach it.
class Graphic : public Component {
public:
    /// True keeps the pointer from the controls behind it, as the backdrop of a dialog must.
    bool blocksPointer = false;
    COMPONENT(Graphic, Component, blocksPointer)

protected:
    /// Brings the mesh up to date with the fields and the rectangle. Runs in every frame.
    virtual void refresh() = 0;

    MeshRenderer& renderer() const;
    Mesh& mesh() const;

    void whenEnabled() override;
    void whenDisabled() override;
    void whenStarted() override { refresh(); }
    void eachFrame() override { refresh(); }
    bool stepsWhileHeld() const override { return true; }
};

/// Fills its rectangle with the object's sprite, or without one with the object's plain colour.
class ImageWidget : public Graphic {
public:
    float border = 0; ///< So much of each edge of the sprite keeps its size; the rest stretches.
    COMPONENT(ImageWidget, Graphic, border)

protected:
    void refresh() override;
    void copyStateFrom(const Component& original) override;

private:
    Mesh picture = Mesh::quad({0, 0, 1, 1}); ///< The quad as the sprite made it.
};

/// Shows a whole texture that code supplies, such as a download or a film. Without one it shows nothing.
class RawImage : public Graphic {
public:
    Asset<Texture> texture;
    bool keepAspect = true; ///< False stretches it over the whole rectangle.
    COMPONENT(RawImage, Graphic, texture, keepAspect)

    void setTexture(Asset<Texture> shown);

protected:
    void refresh() override;
};
