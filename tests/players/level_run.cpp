/*
 * Plays one level from its intro card to its result, and compares the results seen with what the
 * account file holds. `play` hands a `Play` to the player's script, or lets a monkey loose; a
 * script may loop forever, because the callback given to `Play` notes the time, takes the
 * pictures, opens the pause card and ends the script by throwing. That a level has ended is known
 * from `ResultWatch`, which reads results out of the log, so it must exist before the `LevelRun`
 * and outlive it.
 */
#include "players/level_run.h"

#include "engine/base/errands.h"
#include "engine/base/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "flow/game.h"
#include "players/sight.h"
#include "playing/monkey.h"
#include "playing/reach.h"
#include "support/scratch_folder.h"

#include <cstdio>
#include <set>

namespace {

constexpr float longestPlay = 600; ///< Seconds.
constexpr Skill slowChild{.lateness = 0.5f, .scatter = 20, .hasKeys = false};

/// Leaves a player's script. It is no `std::exception`, so that nothing else catches it.
struct PlayIsOver {};

/// A solved picture is won at once, but its card waits for a tap on the finish button.
bool waitsForFinishTap() {
    return Scene::findByName("button-finish") && !Scene::findByName("MENU-WIN");
}

std::uint64_t hashOfLevel() {
    return hashObjects([](const Object& object) { return object.isHeld(); });
}

/// Adds a watcher to the hand's for as long as it lives.
class Watching {
public:
    // Keeps the callback it finds and calls it first, so watchers can be stacked.
    Watching(Hand& hand, std::function<void()> watch) : hand(hand), former(hand.afterFrame) {
        hand.afterFrame = [former = former, watch = std::move(watch)] {
            if (former)
                former();
            watch();
        };
    }
    // Puts back the callback found at the start, so stacked watchers must go in the reverse order
    // of their making.
    ~Watching() { hand.afterFrame = former; }
    Watching(const Watching&) = delete;

private:
    Hand& hand;
    std::function<void()> former;
};

} // namespace

// The sink holds `this`, so the object must stay where it is until its destructor restores the
// former sink.
ResultWatch::ResultWatch() {
    former = Log::setSink([this](Log::Level level, std::string_view line) {
        char levelId[100];
        // A line such as "result of pond: 2 stars" yields "pond" and 2. Both lists grow together,
        // so one index means the same result in each.
        if (int count = 0;
            std::sscanf(std::string(line).c_str(), "result of %99[^:]: %d stars", levelId, &count) == 2) {
            stars.push_back(count);
            levels.emplace_back(levelId);
        }
        if (level == Log::Level::error || std::getenv("VERBOSE"))
            fmt::print(stderr, "{:7.2f} {}{}\n", Time::now(), level == Log::Level::error ? "error: " : "",
                       line);
    });
}

// Finishes pending errands first, so that a save still waiting among them reaches the file. An
// account that cannot be loaded counts as an empty one.
RecordAccount accountFile() {
    Errands::finishAll();
    return XMLStoreClass::LoadFromEncrypted<RecordAccount>(ACCOUNT().getFileName()).value_or(RecordAccount{});
}

namespace {

std::optional<RecordResult> recordOf(const RecordAccount& account, std::string_view level) {
    for (const RecordResult& result : account.results.value_or(std::vector<RecordResult>{}))
        if (result.scene_id == level)
            return result;
    return std::nullopt;
}

// Two missing records are the same; a missing one and a present one are not.
bool sameRecord(const std::optional<RecordResult>& a, const std::optional<RecordResult>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->stars == b->stars && a->fails_inrow == b->fails_inrow));
}

} // namespace

// Replays each level's results on its old record and remembers after how many of them it last
// equalled the record in the file. Say a record had 1 star and no fails, the results are 0 and 3
// stars, and the file now has 1 star and 1 fail: the replay matches after the first result and not
// after the second, so one is held.
int resultsInFile(const RecordAccount& before, const ResultWatch& told) {
    const RecordAccount now = accountFile();
    int held = 0;
    for (const std::string& level : std::set(told.levels.begin(), told.levels.end())) {
        std::optional<RecordResult> record = recordOf(before, level);
        // 0 means that the file still has the old record, -1 that nothing has matched yet.
        int replayed = 0, matching = sameRecord(record, recordOf(now, level)) ? 0 : -1;
        for (std::size_t index = 0; index < told.levels.size(); ++index) {
            if (told.levels[index] != level)
                continue;
            const int stars = told.stars[index];
            if (!record)
                record = RecordResult{.scene_id = level};
            record->stars = std::max(record->stars, stars);
            // A win ends the row of fails; a loss lengthens it and leaves the best stars alone.
            record->fails_inrow = stars > 0 ? 0 : record->fails_inrow + 1;
            if (sameRecord(record, recordOf(now, level)))
                matching = ++replayed;
            else
                ++replayed;
        }
        held += std::max(matching, 0);
    }
    return held;
}

// The number of results so far marks where this run's own begin, so construct it before the level
// can record one.
LevelRun::LevelRun(Hand& hand, const ResultWatch& results, Playable playable, std::uint64_t seed)
    : hand(hand), results(results), playable(std::move(playable)), seed(seed),
      resultsBefore(results.stars.size()) {}

void LevelRun::play(PlayerKind kind) {
    SightCheck sight(playable.scene);
    // Declared after `sight`, which its callback uses, and therefore destroyed before it.
    const Watching watching(hand, [&] { sight.look(hand.frameSeconds); });
    if (kind == PlayerKind::monkey)
        return playAsMonkey();
    checkControls(*hand.awaitCard("MENU-INTRO"));
    shoot("intro");
    hand.choose("MENU-INTRO", "button-start");
    checkControls(Game::currGame->object());

    const Player& player = playable.player();
    playScript(kind == PlayerKind::lose ? player.lose : player.win,
               kind == PlayerKind::child ? slowChild : Skill{}, kind == PlayerKind::pause);
    // The script may have been cut off in the middle of a gesture, with the finger still down.
    hand.lift();
    if (hasResult())
        checkControls(*hand.awaitCard(results.stars[resultsBefore] > 0 ? "MENU-WIN" : "MENU-FAIL"));
    hand.wait(1.5f);
    shoot("result");
}

void LevelRun::playScript(Player::Script script, Skill skill, bool withPause) {
    const float start = Time::playNow();
    Play play(hand, skill, seed, [&] {
        const float seconds = Time::playNow() - start;
        // Time stops being noted at the result, so `playSeconds` leaves out what follows it.
        if (!hasResult())
            notePlayTime(seconds);
        if ((hasResult() && !waitsForFinishTap()) || seconds > longestPlay)
            throw PlayIsOver{};
        // A gesture is let finish, unless the finger seems never to leave the screen.
        if (withPause && !hasResult() && played > expectedSeconds * (hand.finger() ? 0.7f : 0.4f)) {
            // Cleared so that the card opens once, and so that the handler below can tell that it
            // did.
            withPause = false;
            holdPauseCardOpen();
        }
    });
    try {
        if (script)
            script(play);
        // A script that is empty or returns early leaves the level running until the callback
        // throws.
        while (true)
            play.frame();
    } catch (const PlayIsOver&) {
        if (withPause)
            Log::error("the level ended before it could be paused");
    }
}

// Opens the pause card for two minutes of waiting, with key presses in between, and checks that
// the level stood still. A finger that was down is lifted for this and pressed again at the same
// spot, so that the script can carry on its gesture.
void LevelRun::holdPauseCardOpen() {
    const auto finger = hand.finger();
    const bool isShow = playable.player().isShow;
    isShow ? hand.tap("button-pause") : hand.key(Key::back);
    hand.lift();
    checkControls(*hand.awaitCard("MENU-PAUSE"));
    shoot("pause");
    const auto before = hashOfLevel();
    hand.wait(60);
    for (const Key key : {Key::up, Key::left, Key::left, Key::enter, Key::down, Key::right})
        hand.key(key);
    hand.wait(60);
    // A show level need not hold the time or its objects; it must only not end.
    if (hasResult() || (!isShow && (!Time::isHeld() || hashOfLevel() != before)))
        Log::error("the level went on under the pause card");
    const auto card = hand.awaitCard("MENU-PAUSE");
    hand.tap(card->find("button-back"));
    if (finger)
        hand.press(*finger);
    if (!hand.waitUntil([] { return !Time::isHeld(); }, 5))
        throw std::runtime_error("the level did not go on after the pause");
}

/// Until the level has been left, or for a few seconds past its result.
void LevelRun::playAsMonkey() {
    constexpr float longestRomp = 150;
    Monkey monkey(hand, seed);
    // Turns empty when the level is gone, which the loop takes as an end just like a result.
    const Ref<Game> level = Game::currGame;
    float secondsSinceEnd = 0;
    while (secondsSinceEnd < 5 && played < longestRomp) {
        monkey.act(hasResult());
        hand.frame();
        // `played` grows only before the end, so the loop's two limits never count the same frame.
        if (hasResult() || !level)
            secondsSinceEnd += hand.frameSeconds;
        else
            notePlayTime(played + hand.frameSeconds);
        if (!level && Scene::findByName("MENU-INTRO"))
            break;
    }
    shoot("result");
}

// With 10 expected seconds the pictures fall due at 1.5, 5 and 8.5. `playShots` is both the number
// taken and the index of the next share, and a call takes one at most.
void LevelRun::notePlayTime(float seconds) {
    played = seconds;
    constexpr float shares[] = {0.15f, 0.5f, 0.85f};
    if (playShots < std::ssize(shares) && played >= expectedSeconds * shares[playShots])
        shoot(fmt::format("play-{}", ++playShots));
}

void LevelRun::shoot(const std::string& name) const {
    if (!shots.empty())
        savePicture(shots / (name + ".png"));
}

std::uint64_t hashObjects(const std::function<bool(const Object&)>& counts) {
    std::string state;
    World::get().walk(Search::active, [&](const Object& object) {
        if (!counts(object))
            return;
        const auto renderer = object.get<MeshRenderer>();
        // A point away from the object's origin shifts when the object turns or grows, and not
        // just when it moves.
        const Vec3 corner = object.toWorld({1, 1, 0});
        state +=
            fmt::format("{} {} {} {};", object.name(), corner.x, corner.y, renderer ? renderer->alpha() : 1);
    });
    // Compare digests only within one run of the program; `std::hash` promises nothing beyond
    // that.
    return std::hash<std::string>{}(state);
}

void savePicture(const std::filesystem::path& file) {
    const auto png = Renderer::snapshot().encodePng();
    writeFile(file, {reinterpret_cast<const char*>(png.data()), png.size()});
}
