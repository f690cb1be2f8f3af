#pragma once

#include <functional>

/// A program that runs many cases in one process, as the tests do, begins each case in the state
/// that the program starts in. Whatever outlives a scene (a singleton of the engine, a static of
/// the game) says beside its definition how it goes back to that state, and registers that the way
/// a component registers itself, with a global of its source file:
///
///     const Resets::Entry forgetLoaded(Resets::Stage::engine, [] { loaded.clear(); });
///
/// A class whose statics are private makes the entry a private static member of its own. A `Ref`
/// needs none, since it is empty once the world is; nor does what is only read from the program's
/// own files and never changes, such as the story's table of levels.
///
/// The game itself never runs them: a player's run starts once.
namespace Resets {

/// The order in which the resets run. The errands under way finish first, since they may read
/// anything. The scene goes next, since its components run game code as they are destroyed. The
/// code built on the engine, the game's and the tests', follows, since it may still use the engine;
/// the platform comes last, since the rest of the engine may ask it for things as it lets go of them.
enum class Stage { errands, scene, game, engine, platform };

/// Registers a reset for the life of the program.
class Entry {
public:
    Entry(Stage stage, std::function<void()> reset);
    Entry(const Entry&) = delete;
};

/// Runs every reset, stage by stage; within a stage in no set order, so each keeps to its own state.
void runAll();

} // namespace Resets
