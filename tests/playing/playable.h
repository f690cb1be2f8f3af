#pragma once

#include "core/levels.h"
#include "playing/play.h"

#include <string>
#include <vector>

/// A scene that holds a level, as its file describes it.
struct Playable {
    std::string scene;
    std::string controller;
    RecordLevel level;
    bool story = false;
    /// A level may lay out another course once stars are won: the first for none, the last for two.
    int courses = 1;

    /// The story in its order, then the other scenes by name.
    static std::vector<Playable> all();
    /// Throws when the scene holds no level.
    static Playable named(const std::string& scene);

    /// Throws when the game has none.
    const Player& player() const;
    bool canLose() const { return player().lose || level.timeCooper > 0; }
};
