#pragma once

#include "core/randomizer.h"
#include "engine/scene/object.h"

#include <functional>

/// An endless row of hills under a sled that travels towards -x. The sled keeps its place on the
/// screen while the row moves.
class HillRow {
public:
    /// Gives the highest index of a template that may come next.
    using Limit = std::function<int()>;

    /// Switches the children of `templates` off, and lays copies of them below `level`, from one edge
    /// of the screen to the other. The first template lies under the sled, which joins the row.
    void buildHills(Object& level, Object& templates, Ref<Object> sled, float width, Limit limit);
    /// Moves the row so that the sled is back in its place.
    void scroll();
    /// Adds a hill ahead when it is due, and switches off the hills that lie far behind the sled,
    /// which it keeps, so that they are on again should it roll back that far.
    void updateHills();

    /// How far the sled has come; below 0 when it has rolled back past its start.
    float distance() const { return hills->position().x - hillsStartPos.x; }
    int templateCount() const { return static_cast<int>(hillsProtos.size()); }

private:
    int rndHillsGetRandom();
    void addHill(int index, float localX);
    /// Hills far behind hold nothing that can be seen or reached, but their colliders and pictures
    /// would still be weighed in every frame.
    void switchHillsBehind();

    Ref<Object> runner;
    Vec3 runnerStartPos;
    Ref<Object> hills;
    Vec3 hillsStartPos;
    std::vector<Ref<Object>> hillsProtos; ///< In rising difficulty.
    std::vector<Ref<Object>> hillsList;   ///< In the order of their making, so the last is the foremost.
    Randomizer rndHills;
    float hillsWidth = 0;
    Limit hardestAllowed;
};
