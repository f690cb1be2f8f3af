#pragma once

#include "engine/scene/component.h"

#include <vector>

/// Makes a hill out of a picture of level ground: it bends the picture over a profile, and lays
/// colliders along the same line, so that what is seen is what is ridden.
class Hillside : public Component {
public:
    /// Points of the ground line from left to right. It is level at each, and curves between them.
    std::vector<Vec2> profile;
    float depth = 10; ///< How far the picture lies behind the colliders.
    COMPONENT(Hillside, Component, profile, depth)

    float heightAt(float x) const;

protected:
    /// Also lifts the children, whose y counts from the ground below them.
    void whenCreated() override;
    void copyStateFrom(const Component& /*original*/) override { shaped = true; }

private:
    /// The ground line in steps short enough to pass for a curve.
    std::vector<Vec2> groundLine() const;
    void bendPicture(const std::vector<Vec2>& line);
    void addSlab(Vec2 from, Vec2 to);

    bool shaped = false;
};
