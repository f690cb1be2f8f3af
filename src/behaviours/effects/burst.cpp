/*
 * Sends up pictures in sprays and flies them by hand, without tweens. Play turns each picture into
 * a Particle, which eachFrame moves through advance until its life is over. The picture then goes
 * back to the spares of its spray, and takePicture prefers those to a new copy. All bursts draw
 * from one random stream, which starts again at each game reset.
 */
#include "behaviours/effects/burst.h"

#include "behaviours/message_match.h"
#include "engine/animation/ease.h"
#include "engine/render/mesh_renderer.h"

#include <limits>

REGISTER_COMPONENT(Burst);
const Resets::Entry Burst::startsAfresh(Resets::Stage::game, [] { random = RandomStream(1); });

namespace {

constexpr float popSeconds = 0.1f;   // A picture grows from nothing.
constexpr float fadingShare = 0.35f; // Of its life, at the end.

} // namespace

void Burst::Play() {
    for (std::size_t i = 0; i < sprays.size(); ++i)
        for (int number = 0; sprays[i].sample && number < sprays[i].count; ++number)
            emit(i, number);
    playAudio(sound);
}

void Burst::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        playAfterDelay();
}

void Burst::whenStarted() {
    // A burst that waits for its delay or its message makes its pictures while it waits.
    if (!messageToStart.empty() || (playOnStart && delay > 0))
        makeSpares();
    if (playOnStart)
        playAfterDelay();
}

void Burst::eachFrame() {
    if (particles.empty())
        return;
    const Vec2 down = screenDown();
    for (Particle& particle : particles)
        if (particle.picture)
            advance(particle, deltaTime(), down);
    // Advance only empties the picture of a finished particle; erasing waits until the loop above
    // no longer walks the list.
    std::erase_if(particles, [](const Particle& particle) { return !particle.picture; });
    // Reached only in a frame that began with particles, so a burst still waiting to play is not
    // deleted.
    if (particles.empty() && killOnFinish)
        Delete();
}

void Burst::playAfterDelay() {
    if (delay > 0)
        after(delay, [this] { Play(); });
    else
        Play();
}

void Burst::makeSpares() {
    spares.resize(sprays.size());
    for (std::size_t i = 0; i < sprays.size(); ++i)
        for (int number = static_cast<int>(spares[i].size()); sprays[i].sample && number < sprays[i].count;
             ++number)
            spares[i].push_back(sprays[i].sample->copy(object()));
}

Ref<Object> Burst::takePicture(std::size_t sprayIndex) {
    const Object& sample = *sprays[sprayIndex].sample;
    // The list stays empty until makeSpares or the first finished particle gives it a size.
    if (spares.size() > sprayIndex) {
        std::vector<Ref<Object>>& kept = spares[sprayIndex];
        std::erase(kept, nullptr); // Destroyed by someone else.
        if (!kept.empty()) {
            // As a fresh copy would be: last among its siblings, as it was left, and as the sample is.
            const Ref<Object> picture = kept.back();
            kept.pop_back();
            picture->setSiblingIndex(std::numeric_limits<int>::max());
            picture->setLocalPosition(sample.localPosition());
            picture->setLocalRotation(sample.localRotation());
            picture->setLocalScale(sample.localScale());
            // An earlier flight may have tinted the picture. Renderers are matched by their order
            // in the two trees, up to the shorter list.
            const auto renderers = picture->getInTree<MeshRenderer>(Search::all);
            const auto originals = sample.getInTree<MeshRenderer>(Search::all);
            for (std::size_t i = 0; i < std::min(renderers.size(), originals.size()); ++i)
                renderers[i]->setColor(originals[i]->color());
            return picture;
        }
    }
    return sample.copy(object());
}

void Burst::emit(std::size_t sprayIndex, int number) {
    const Spray& spray = sprays[sprayIndex];
    const auto draw = [](Vec2 range) { return random.real(range.x, range.y); };

    const Ref<Object> picture = takePicture(sprayIndex);
    const Vec3 scatter{draw({-0.5f, 0.5f}) * spray.area.x, draw({-0.5f, 0.5f}) * spray.area.y, 0};
    picture->setLocalPosition(picture->localPosition() + scatter);
    if (!spray.colors.empty())
        picture->get<MeshRenderer>()->setColor(spray.colors[number % spray.colors.size()]);
    picture->setActive(true);

    // Each picture draws its angle from its own equal slice. With count 4 and directions 0 to 360,
    // number 1 gets a share from 0.25 to 0.5, so an angle from 90 to 180 degrees.
    const float share = (static_cast<float>(number) + draw({0, 1})) / static_cast<float>(spray.count);
    const float angle = glm::radians(mix(spray.directions.x, spray.directions.y, share));
    particles.push_back({.picture = picture,
                         .renderers = picture->getInTree<MeshRenderer>(Search::all),
                         .spray = sprayIndex,
                         .velocity = Vec2(std::cos(angle), std::sin(angle)) * draw(spray.speed),
                         .spin = draw(spray.spin),
                         .life = draw(spray.life),
                         .scale = picture->localScale() * draw(spray.size)});
    // Sets the starting size, angle and alpha before the picture is first seen; at age 0 the swell
    // is 0. A life of 0 ends here at once.
    advance(particles.back(), 0, screenDown());
}

// Pictures move in the object's axes, so the world's down is turned back by the object's rotation.
// For an object turned 90 degrees counter-clockwise it becomes (-1, 0).
Vec2 Burst::screenDown() const {
    return glm::inverse(object().rotation()) * Vec3(0, -1, 0);
}

void Burst::advance(Particle& particle, float seconds, Vec2 down) {
    const Spray& spray = sprays[particle.spray];
    Object& picture = *particle.picture;
    particle.age += seconds;
    if (particle.age >= particle.life) {
        picture.setActive(false);
        // A burst that made nothing ahead has no lists yet.
        spares.resize(sprays.size());
        spares[particle.spray].push_back(std::exchange(particle.picture, nullptr));
        return;
    }

    particle.velocity += down * spray.gravity * seconds;
    // The exponential makes the loss independent of the frame rate: drag 2 leaves about 0.135 of
    // the speed after a second, however many frames that took.
    particle.velocity *= std::exp(-spray.drag * seconds);
    picture.setLocalPosition(picture.localPosition() + Vec3(particle.velocity * seconds, 0));
    // A picture flying straight down keeps angle 0, and one flying to the right gets 90, which
    // turns its foot to the right.
    if (spray.facesFlight)
        picture.setLocalAngle(glm::degrees(std::atan2(particle.velocity.x, -particle.velocity.y)));
    else
        picture.rotateBy({0, 0, particle.spin * seconds});

    const float lived = particle.age / particle.life;
    const float swell =
        clamp01(particle.age / popSeconds) * mix(1, spray.growth, eased(Ease::easeOutQuad, lived));
    picture.setLocalScale(particle.scale * Vec3(swell, swell, 1));
    // Alpha stays 1 for the first 65 percent of life. At 0.825 of life it is 0.175 / 0.35, or 0.5.
    const float alpha = clamp01((1 - lived) / fadingShare);
    for (const Ref<MeshRenderer>& renderer : particle.renderers)
        if (renderer)
            renderer->setAlpha(alpha);
}
