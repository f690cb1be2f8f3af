/*
 * Puts out moving pictures in three ways: a shower of copies on a tap, single pictures at random
 * intervals, and a lasting swarm. The first two give each picture to a tween, whose end deletes
 * it. The swarm has no tweens: Update_This steps each particle towards a target, using lists of
 * particles, homes and targets that share one index.
 */
#include "behaviours/effects/emitters.h"

#include "behaviours/message_match.h"
#include "core/content_faults.h"
#include "core/sprites/resource_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"

REGISTER_COMPONENT(ObjectSnowFallGenerator);
REGISTER_COMPONENT(ObjectParticle);
REGISTER_COMPONENT(ObjectCloud);

namespace {

// Units from its target at which a swarm particle picks a new one.
constexpr float arrivalDistance = 5;

Vec3 randomBetween(Vec2 low, Vec2 high) {
    return {Random::real(low.x, high.x), Random::real(low.y, high.y), 0};
}

Vec3 randomWithin(Vec2 reach) {
    return randomBetween(-reach, reach);
}

} // namespace

void ObjectSnowFallGenerator::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        activateOnTap();
}

void ObjectSnowFallGenerator::whenStarted() {
    // Taken before any item is made, so the copies, which also go below the object, never serve as
    // samples.
    protos = GetChilds();
    for (const Ref<Object>& proto : protos)
        proto->setActive(false);
    // Lets a tap through even at time 0: with a delay of 1, 0 - (-1) is not less than 1.
    lastGenerateTime = -generationDelay;
}

void ObjectSnowFallGenerator::onTapAction() {
    if (now() - lastGenerateTime < generationDelay)
        return;
    lastGenerateTime = now();
    for (int i = 0; i < itemsNumber; ++i)
        if (const Ref<Object> proto = Random::pick(protos))
            makeItem(*proto);
}

void ObjectSnowFallGenerator::makeItem(const Object& proto) {
    const Ref<Object> item = proto.copy(object());
    // A range of 200 by 100 puts items up to 100 units to either side and 50 above or below.
    item->setPosition(object().position() + randomWithin(range / 2.0f));
    item->setLocalScale(item->localScale() * Random::real(scaleMin, scaleMax));
    item->setActive(true);
    tween(item)
        .moveBy(moveVector)
        .seconds(Random::real(moveTimeMin, moveTimeMax))
        .ease(Ease::linear)
        .then(this, [this, item] { onMoveComplete(item); });
}

void ObjectParticle::whenStarted() {
    random = Randomizer(nFrom, nTo + 1);
    if (startOnAwake)
        StartParticles();
}

void ObjectParticle::eachFrame() {
    if (!started)
        return;
    // Negative means that no time has been drawn yet, so the first picture also waits for a delay.
    // A stop keeps the time drawn, and a restart after it brings a picture at once.
    if (nextGenerateTime < 0)
        scheduleNext();
    // At most one picture a frame, and the next delay counts from now, so a long frame is not made
    // up for.
    if (now() >= nextGenerateTime) {
        makeParticle();
        scheduleNext();
    }
}

void ObjectParticle::scheduleNext() {
    nextGenerateTime = now() + Random::real(delayMin, delayMax);
}

void ObjectParticle::makeParticle() {
    const std::string name = sprName + std::to_string(random.GetRandom());
    const Ref<Object> particle = ResourceManager::createSprite(material, name, name);
    // Here size is the reach to each side, not the full width: 100 allows -100 to 100.
    particle->setPosition(object().position() + randomWithin(size));
    particles.add(particle, object());

    const float seconds = Random::real(timeMin, timeMax);
    // The distance is velocity times flight time, so a longer flight goes further at the same
    // speed: 50 units per second for 2 seconds is 100 units.
    tween(particle)
        .moveBy(randomBetween(speedMin, speedMax) * seconds)
        .seconds(seconds)
        .ease(Ease::linear)
        .then(this, [this, particle] { deleteParticle(particle); });
}

void ObjectCloud::whenStarted() {
    for (int i = 0; i < particlesNumber; ++i) {
        if (const Ref<Object> particle = Templates::create(particleName))
            adopt(*particle);
        else
            reportOnce(fmt::format("{}: there is no template '{}'", object().path(), particleName));
    }
}

void ObjectCloud::onTapAction() {
    if (onTapForce <= 0)
        return;
    // The new target lies on the line from the centre through the home spot. A home at (30, 40)
    // and a force of 200 give (120, 160). Once there, wander draws a target near home again.
    for (std::size_t i = 0; i < particles.size(); ++i)
        particlesTargets[i] = unit(particlesBase[i]) * onTapForce;
}

void ObjectCloud::Update_This() {
    for (std::size_t i = 0; i < particles.size(); ++i) {
        // A destroyed particle keeps its slot, since erasing it would shift the indexes of the
        // homes and targets.
        if (!particles[i])
            continue;
        if (const Ref<ClipPlayer> anime = particles[i]->get<ClipPlayer>(); anime && !anime->isPlaying())
            anime->play();
        wander(i);
    }
}

void ObjectCloud::adopt(Object& particle) {
    // The scale is set before the parent, so that it counts in the world; the position comes
    // after, in the cloud's own axes.
    particle.setLocalScale(Vec3(Random::real(particleMinScale, particleMaxScale)));
    particle.setParent(object());
    // Leaves room for the wandering: with size 300 and width 100, homes lie within 100 of the
    // centre and targets within 150.
    const Vec3 home = randomWithin((size - particleOscillationWidth) / 2.0f);
    particle.setLocalPosition(home);
    particle.rotateBy({0, 0, Random::real(particleMinRotation, particleMaxRotation)});
    particles.emplace_back(particle);
    particlesBase.push_back(home);
    particlesTargets.push_back(targetNear(home));
}

void ObjectCloud::wander(std::size_t index) {
    const Vec3 place = particles[index]->localPosition();
    Vec3& target = particlesTargets[index];
    if (glm::distance(place, target) <= arrivalDistance)
        target = targetNear(particlesBase[index]);
    const float distance = glm::distance(place, target);
    // Width 100 and time 2 make 50 units per second. Without a positive time the particle jumps
    // straight to its target.
    const float step = particleOscillationTime > 0
                           ? particleOscillationWidth / particleOscillationTime * deltaTime()
                           : distance;
    particles[index]->setLocalPosition(place + unit(target - place) * std::min(step, distance));
}

Vec3 ObjectCloud::targetNear(Vec3 home) const {
    return home + randomWithin(Vec2(particleOscillationWidth / 2));
}
