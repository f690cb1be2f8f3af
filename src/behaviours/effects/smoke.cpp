/*
 * A running source copies its sample at intervals, hands each copy to puffs and gives it a
 * component holding the settings. From then on the puff works alone: each frame it computes its
 * place and size from its age, adjusts its alpha, and deletes itself after lifeTime.
 */
#include "behaviours/effects/smoke.h"

#include "behaviours/message_match.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(ObjectSmoke);
REGISTER_COMPONENT(ObjectSmokeSample);

void ObjectSmoke::CatchMessage(const std::string& message) {
    // Only a paused source reacts, so a repeated start message does not prolong the duration of a
    // running one.
    if (matches(message, messageToStart) && pause)
        setRunning(true);
    if (matches(message, messageToPause))
        setRunning(false);
    if (matches(message, stateSwitchMessage))
        setRunning(pause);
}

void ObjectSmoke::eachFrame() {
    if (frozen || pause)
        return;
    // At most one puff is made in a frame, and intervals lost to a long frame are not made up.
    if (sample && now() - lastTime >= generateTime) {
        lastTime = now();
        makePuff();
    }
    if (duration > 0 && now() - startTime >= duration)
        setRunning(false);
}

void ObjectSmoke::setRunning(bool running) {
    pause = !running;
    if (running)
        startTime = now();
}

void ObjectSmoke::makePuff() {
    const Ref<Object> copy = sample->copyAt(object().position(), object().rotation());
    puffs.add(copy, object());
    // The sample may be inactive, and its copy has to be seen.
    copy->setActive(true);

    ObjectSmokeSample& puff = *copy->add<ObjectSmokeSample>();
    puff.sampleName = sample->name();
    puff.windDirection = windDirection;
    puff.windForce = windForce;
    puff.sampleScale = sampleScale * Random::real(0.9f, 1);
    puff.sampleScaleFrom = sampleScaleFrom;
    puff.sampleAlfaFrom = sampleAlfaFrom;
    puff.useGravitation = useGravitation;
    puff.scaleSpeed = scaleSpeed;
    puff.lifeTime = cloudLifeTime;
    puff.rotationTime = rotationTime;
    // A draw of 0 or 1 becomes -1 or 1.
    puff.rotationDir = static_cast<float>(rotationDir != 0 ? rotationDir : 2 * Random::integer(0, 2) - 1);
    // Needs the fields set above, and gives the puff its starting size at once.
    puff.move();
}

// Place and size follow from the age alone, so uneven frames do not alter the path; only the turn
// adds up frame by frame. The factor dA + 1 spreads a wind of 90 degrees over 81 to 99, but leaves
// a wind of 0 unspread. With windForce 50 and no gravitation a puff is 25 units away after 1 s.
void ObjectSmokeSample::move() {
    if (frozen)
        return;
    const float t = age();
    const float angle = glm::radians((dA + 1) * windDirection);
    const float weight = useGravitation ? mass * 9.8f : 0;
    const Vec3 acceleration{windForce * std::cos(angle), windForce * std::sin(angle) - weight, 0};
    object().setLocalPosition(startPos + acceleration * (t * t / 2));

    const float size =
        scaleSpeed > 0 ? sampleScaleFrom + scaleSpeed * t : t * t * t / 125 + std::max(sampleScaleFrom, 0.1f);
    object().setLocalScale(Vec3(size * sampleScale));
    object().rotateBy({0, 0, rotSpeed * deltaTime()});
}

void ObjectSmokeSample::whenCreated() {
    startPos = object().localPosition();
    startTime = now();
    dA = Random::real(-0.1f, 0.1f);
}

void ObjectSmokeSample::whenStarted() {
    SetAlpha(sampleAlfaFrom);
    // A rotationTime of 4 with direction -1 gives -90 degrees a second.
    if (rotationTime > 0)
        rotSpeed = rotationDir * 360 / rotationTime;
}

void ObjectSmokeSample::eachFrame() {
    move();
    fade();
    if (age() > lifeTime)
        Delete();
}

// With lifeTime 5, fadeOutTime is 1.5: alpha rises to 1 over the first 3 s and falls from 3.5 s
// on. Fading in is computed from the age, while fading out subtracts from the current alpha.
void ObjectSmokeSample::fade() {
    const float fadeOutTime = lifeTime * fadeRate;
    if (age() > lifeTime - fadeOutTime)
        SetAlpha(std::max(GetAlpha() - deltaTime() / fadeOutTime, 0.0f));
    else if (age() < 2 * fadeOutTime && sampleAlfaFrom < 1)
        SetAlpha(mix(sampleAlfaFrom, 1, age() / (2 * fadeOutTime)));
}
