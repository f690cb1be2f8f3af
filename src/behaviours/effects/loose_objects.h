#pragma once

#include "engine/scene/object.h"

#include <vector>

/// The pieces or particles that an effect has let go, so that they no longer move with its object.
/// They hang directly below the level or screen, whose clock they share.
class LooseObjects {
public:
    /// Keeps the world pose.
    void add(Ref<Object> loose, const Object& maker);
    /// For the maker's end.
    void destroyAll();
    /// Leaves those in a level to end by themselves, or with that level.
    void leaveToLevel(const Object& maker);

private:
    std::vector<Ref<Object>> objects;
};
