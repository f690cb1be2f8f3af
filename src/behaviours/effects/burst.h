#pragma once

#include "core/obj_base.h"
#include "engine/base/random.h"
#include "engine/base/resets.h"

class MeshRenderer;

/// A short shower of pictures that fly, swell and fade: sparkles, confetti, a splash. The pictures
/// hang below the object, so they follow its pose and its clock. It takes no touches.
class Burst : public ObjBase {
public:
    /// Copies of one sample. A pair of numbers is a range, from which each copy draws its own.
    struct Spray {
        Ref<Object> sample; ///< An inactive object.
        int count = 1;
        Vec2 area;                ///< The width and height in which the copies start.
        Vec2 directions{0, 360};  ///< Degrees, counter-clockwise from +x; shared out evenly.
        Vec2 speed;               ///< Units per second.
        float drag = 0;           ///< The rate at which speed is lost, per second.
        float gravity = 0;        ///< Units per second squared, down the screen.
        Vec2 spin;                ///< Degrees per second.
        bool facesFlight = false; ///< The picture's foot leads the way, as a drop's does.
        Vec2 life{0.6f, 0.6f};    ///< Seconds.
        Vec2 size{1, 1};
        float growth = 1;          ///< The factor by which the size has changed at the end of life.
        std::vector<Color> colors; ///< Tints, taken in turn.
        FIELDS(Spray, sample, count, area, directions, speed, drag, gravity, spin, facesFlight, life, size,
               growth, colors)
    };

    std::vector<Spray> sprays;
    std::string messageToStart;
    bool playOnStart = false;
    float delay = 0; ///< Seconds before `playOnStart` or the message takes effect.
    Sound sound;
    bool killOnFinish = false; ///< Deletes the object when its last picture has faded.
    COMPONENT(Burst, ObjBase, sprays, messageToStart, playOnStart, delay, sound, killOnFinish, Play)

    /// Adds to what still flies.
    void Play();
    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    struct Particle {
        Ref<Object> picture;
        std::vector<Ref<MeshRenderer>> renderers; ///< The picture's, which fade together.
        std::size_t spray;
        Vec2 velocity;
        float spin;
        float life;
        Vec3 scale;
        float age = 0;
    };

    void playAfterDelay();
    /// Copies one play's worth of pictures ahead, which copying in the frame of the play would stall.
    void makeSpares();
    /// A spare picture of the spray, or a new copy of its sample.
    Ref<Object> takePicture(std::size_t sprayIndex);
    void emit(std::size_t sprayIndex, int number);
    /// Clears the particle's picture once its life is over. `down` is the screen's, in the object's axes.
    void advance(Particle& particle, float seconds, Vec2 down);
    Vec2 screenDown() const;

    std::vector<Particle> particles;
    /// For each spray, inactive pictures below the object that have flown, or have been made ahead.
    std::vector<std::vector<Ref<Object>>> spares;
    /// Its own, so that decoration never changes what a game draws.
    static inline RandomStream random{1};
    static const Resets::Entry startsAfresh;
};
