#pragma once

#include "core/account.h"
#include "playing/playable.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

enum class PlayerKind { win, child, lose, pause, monkey };

/// Counts the results that levels record for as long as it lives, and keeps the log quiet but for
/// errors, unless VERBOSE is set.
class ResultWatch {
public:
    ResultWatch();
    ~ResultWatch() { Log::setSink(former); }
    ResultWatch(const ResultWatch&) = delete;

    std::vector<int> stars;          ///< Of each result; 0 for a loss.
    std::vector<std::string> levels; ///< Of each result.

private:
    Log::Sink former;
};

/// The account as its file holds it now, and not as the game keeps it in memory.
RecordAccount accountFile();
/// How many of the results that `told` saw the account file holds, against what it held `before`:
/// for each level, the most of its results, in order, that turn its record then into the one now.
/// A win that leaves a record as it was cannot be told from one that was never written.
int resultsInFile(const RecordAccount& before, const ResultWatch& told);

/// One level, played from its intro card to its result card.
class LevelRun {
public:
    LevelRun(Hand& hand, const ResultWatch& results, Playable playable, std::uint64_t seed);

    /// How long the play is going to take, which places the pause and the pictures.
    float expectedSeconds = 10;
    /// Where to put pictures; nowhere when empty.
    std::filesystem::path shots;

    /// The level must be opening, or its intro card be open. Throws when the run cannot go on.
    void play(PlayerKind kind);
    /// From the start to the result, pauses left out.
    float playSeconds() const { return played; }

private:
    void playScript(Player::Script script, Skill skill, bool withPause);
    void playAsMonkey();
    bool hasResult() const { return results.stars.size() > resultsBefore; }
    /// Takes the pictures of the play that are due.
    void notePlayTime(float seconds);
    void holdPauseCardOpen();
    void shoot(const std::string& name) const;

    Hand& hand;
    const ResultWatch& results;
    Playable playable;
    std::uint64_t seed;
    std::size_t resultsBefore;
    float played = 0;
    int playShots = 0;
};

/// A digest of the names, places and colours of the objects that `counts`, and of their order.
std::uint64_t hashObjects(const std::function<bool(const Object&)>& counts);
void savePicture(const std::filesystem::path& file);
