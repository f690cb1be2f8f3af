#pragma once

#include "engine/base/random.h"
#include "support/hand.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// How well a player's fingers obey.
struct Skill {
    float lateness = 0; ///< Seconds from deciding to acting.
    float scatter = 0;  ///< How far a touch may land from its aim, in scene units.
    bool hasKeys = true;
};

/// What an automatic player sees and does. A player is a plain function that acts and waits; it is
/// left by an exception when the level ends, so `while (true)` is the usual shape.
///
/// It may look at anything in the scene, but acts only through this. The slow child runs the same
/// function as the winner: the lateness and the scatter are added here.
class Play {
public:
    /// `afterFrame` is called after each frame that the player lets pass.
    Play(Hand& hand, Skill skill, std::uint64_t seed, std::function<void()> afterFrame);

    // Looking. Searches see active objects only.

    const Object& level() const;
    /// The controller, for the fields that its scene sets.
    template <class Controller>
    const Controller& settings() const {
        return *level().get<Controller>();
    }
    Ref<Object> find(std::string_view name) const;
    std::vector<Ref<Object>> tagged(std::string_view tag) const;
    /// The active children of the named object.
    std::vector<Ref<Object>> childrenOf(std::string_view name) const;
    /// The level's clock, which leaves out pauses.
    float now() const { return level().now(); }
    float frameSeconds() const { return hand.frameSeconds; }

    // Waiting.

    void frame();
    void wait(float seconds);
    /// False when `seconds` ran out first.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 30);

    // Acting, with one finger. Each gesture begins after the player's lateness.

    void tap(const Target& target);
    void hold(const Target& target, float seconds);
    void holdUntil(const Target& target, const std::function<bool()>& condition, float seconds = 30);
    /// Presses, moves to the other place at `speed` units a second, rests a moment and lifts.
    void drag(const Target& from, const Target& to, float speed = 900);
    /// The same through several places.
    void stroke(const std::vector<Target>& places, float speed = 900);
    /// A gesture of the player's own: `press`, any number of `moveTo`, then `lift`.
    void press(const Target& target);
    void moveTo(const Target& target, float speed = 900);
    void lift();

    /// For games that are steered without a break: call this once a frame, in place of `frame`.
    /// The finger is kept on the point that was asked for a lateness ago, and lifted by an empty one.
    void steer(std::optional<Vec2> point);

    // Not for the child, who has only a finger.

    bool hasKeys() const { return skill.hasKeys; }
    void key(Key key);
    void tilt(Vec3 acceleration);

private:
    struct Wish {
        float due;
        std::optional<Vec2> point;
    };

    void pressNear(Vec2 point);
    void requireKeys() const;

    Hand& hand;
    Skill skill;
    RandomStream random;
    std::function<void()> afterFrame;
    Vec2 miss; ///< Of the present touch.
    std::deque<Wish> wishes;
};

/// Makes a game's automatic player known. Define one as a global beside its functions.
struct Player {
    using Script = void (*)(Play&);
    /// A show has no play: it gives one star, takes no keys, and goes on under the pause card.
    enum class Level { game, show };

    /// `game` is a controller's class, or a scene that needs a player of its own. `lose` is left
    /// out where there is no way to lose but the time limit, which waiting takes care of.
    Player(std::string game, Script win, Script lose = nullptr, Level level = Level::game);
    static const Player* find(const std::string& game);

    Script win;
    Script lose;
    bool isShow;
};

/// A script for a game that is lost by doing nothing.
inline void doNothing(Play&) {}
