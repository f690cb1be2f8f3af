/*
 * Checks smoke, snow, bursts, an emitter, a cloud and rain against values worked out from their
 * fields. A test starts a source, advances time by a known amount and compares position, scale,
 * angle, alpha or the number of particles. Where a value is partly random, the check is a range;
 * where the ends of a random range are equal, the result can be compared directly. Child counts
 * include the sample or the source itself where it stays in the tree.
 */
#include "behaviours/effects/burst.h"
#include "behaviours/effects/emitters.h"
#include "behaviours/effects/rain.h"
#include "behaviours/effects/smoke.h"
#include "effect_fixture.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"

#include <set>

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

class Particles : public EffectFixture {
protected:
    /// Makes a source of smoke, and waits for its first puff.
    Ref<Object> firstPuff(std::string_view fields) {
        // The sample is inactive and found by name; puffs() looks for ObjectSmokeSample and so
        // returns the copies made from it.
        thingWith(fmt::format("ObjectSmoke: {{sample: puff, {}}}", fields),
                  "{name: puff, sprite: effects/puff, active: false}");
        // Waiting for the first puff makes its age known to about a frame, so the tests can time
        // it from here.
        runUntil([] { return !puffs().empty(); });
        // at() throws if no puff came in time, instead of reading past the end.
        return puffs().at(0);
    }

    static std::vector<Ref<Object>> puffs() { return allWith<ObjectSmokeSample>(); }
};

} // namespace

TEST_F(Particles, APuffRisesGrowsTurnsAndFades) {
    const auto puff = firstPuff("");
    runFor(2);
    // 100 units in 2 s is a speed of 50. A height of at least 98.7 lets the path lean from the
    // vertical by about 9 degrees at most.
    EXPECT_NEAR(glm::length(puff->position()), 100, 0.1);
    EXPECT_GE(puff->position().y, 98.7);
    EXPECT_THAT(puff->localScale().x, AllOf(Ge(0.63), Le(0.701)));
    EXPECT_NEAR(puff->localAngle(), 120, 1.1);
    EXPECT_EQ(alpha(puff), 1);
    runFor(2.25);
    EXPECT_NEAR(alpha(puff), 0.5, 0.02);
    // Nine puffs at 4.25 s fit one every half second: at 0, 0.5 and so on up to 4. The first is
    // half faded by then but still counts.
    EXPECT_EQ(puffs().size(), 9);
    runFor(0.8);
    EXPECT_FALSE(puff);
}

TEST_F(Particles, SmokeFadesInGrowsByTheCubeAndRunsForItsDuration) {
    const auto puff = firstPuff("scaleSpeed: 0, sampleScaleFrom: 0.05, sampleAlfaFrom: 0, cloudLifeTime: 20, "
                                "duration: 2.8, messageToStart: go, rotationTime: 24, rotationDir: -1");
    runFor(6);
    // After 6 s the cube of 6/5 is 216/125 = 1.728; with 0.1 added that is 1.828, of which a puff
    // may have 90 to 100 percent.
    EXPECT_THAT(puff->localScale().x / (0.1 + 216.0 / 125), AllOf(Ge(0.899), Le(1.001)));
    EXPECT_NEAR(alpha(puff), 0.5, 0.01);
    // 6 s of a 24 s turn are 90 degrees, and the negative direction makes that 270.
    EXPECT_NEAR(puff->localAngle(), 270, 1.1);
    EXPECT_EQ(puffs().size(), 5);
    // The first run began without the message and ended at its duration, so this starts a second
    // one. With a life of 20 s, the first five puffs are still there to be counted among the 11.
    send("go");
    runFor(5);
    EXPECT_EQ(puffs().size(), 11);
}

TEST_F(Particles, PuffsStandStillWhileTheirLevelIsHeld) {
    const auto puff = firstPuff("");
    Time::hold(true);
    // An ordinary puff would be gone after about 5 s; this one neither moves nor ages.
    runFor(10);
    EXPECT_THAT(puff->position(), isNear({0, 0, 0}));
}

TEST_F(Particles, SnowFallsAtMostOnceASecondAndVanishes) {
    const auto thing =
        thingWith("ObjectSnowFallGenerator: {messageToStart: go, range: [200, 0], moveVector: [0, -300], "
                  "moveTimeMin: 1, moveTimeMax: 1}",
                  "{name: flake}");
    send("go");
    runFor(0.5);
    // Only half a second after the message, this tap adds no flakes: the six children are the
    // inactive sample and five flakes.
    tap(thing);
    ASSERT_EQ(thing->childCount(), 6);
    EXPECT_FALSE(thing->child(0)->isActive());
    for (int i = 1; i < 6; ++i) {
        EXPECT_NEAR(thing->child(i)->position().x, 0, 100);
        // Halfway through a move of 1 s, a flake has come half of the 300 units down.
        EXPECT_NEAR(thing->child(i)->position().y, -150, 0.1);
    }
    runFor(0.6);
    EXPECT_EQ(thing->childCount(), 1);
}

TEST_F(Particles, ABurstThatWaitsMakesItsPicturesAheadAndFliesThemAgainAsNew) {
    // Each range has equal ends, so both copies fly alike and two flights can be compared. The
    // sample's own position and scale are unusual on purpose of the comparison: a picture that
    // kept its state from the last flight would differ.
    const auto burst =
        thingWith("Burst: {messageToStart: go, sprays: [{sample: part, count: 2, directions: [90, 90], "
                  "speed: [100, 100], spin: [90, 90], life: [0.5, 0.5], size: [2, 2], growth: 3, "
                  "colors: ['#ff000080', '#00ff00']}]}",
                  "{name: part, sprite: effects/star, position: [5, 0], scale: 0.5, active: false}");
    runFrames();
    const std::size_t madeAhead = burst->childCount();
    EXPECT_EQ(madeAhead, 3u); // The sample and a picture for each of its copies.

    struct Look {
        Vec3 position, scale;
        float angle;
        Color color;
        int place;
        bool operator==(const Look&) const = default;
    };
    // The look is taken at 0.25 s, in the middle of a life of 0.5 s; the further 0.5 s lets the
    // copies end before the next flight. Inactive children, such as the sample, are passed over.
    const auto flyAndLook = [&] {
        send("go");
        runFor(0.25);
        std::vector<Look> looks;
        for (int i = 0; i < static_cast<int>(burst->childCount()); ++i)
            if (const Ref<Object> picture = burst->child(i); picture->isActive())
                looks.push_back({picture->localPosition(), picture->localScale(), picture->localAngle(),
                                 picture->get<MeshRenderer>()->color(), i});
        runFor(0.5);
        return looks;
    };
    const std::vector<Look> first = flyAndLook();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first.back().place, 2); // Last among the children, as new copies are.
    // The comparison covers the place among the children too, so a reused picture must also move
    // to where a new copy would be.
    EXPECT_EQ(flyAndLook(), first);
    EXPECT_EQ(burst->childCount(), madeAhead);
}

TEST_F(Particles, AnEmitterUsesEachOfItsPicturesAndLetsThemFinishAfterAStop) {
    const auto emitter =
        placeWith("ObjectParticle: {material: interface, sprName: num-, startOnAwake: true, size: [0, 0], "
                  "delayMax: 0.5, timeMin: 2, speedMin: [100, 50], speedMax: [100, 50]}");
    runFor(1.75);
    emitter->get<ObjectParticle>()->StopParticles();
    std::set<std::string> shown;
    for (const Ref<Object>& particle : allWith<SpriteTextureMap2D>())
        shown.insert(picture(particle));
    EXPECT_THAT(shown, testing::ElementsAre("num-1.png", "num-2.png", "num-3.png"));
    // Child 0 is the emitter, child 1 its first particle. With size 0 it starts at the centre, and
    // 123 units at a speed of 100 are 1.23 s of flight, so it left about half a second after the
    // start.
    EXPECT_THAT(level->child(1)->position(), isNear({123, 61.5, 0}, 3));
    runFor(2);
    EXPECT_EQ(level->childCount(), 1);
}

TEST_F(Particles, ACloudStaysInItsBoundsUntilATapDrivesItApartForAWhile) {
    addResource(Resources::Kind::objectTemplate, "midge", "name: midge");
    const auto cloud =
        placeWith("ObjectCloud: {particleName: midge, size: [200, 200], particleOscillationWidth: 100, "
                  "onTapForce: 500}");
    const auto reaches = [&] {
        std::vector<float> distances;
        for (const Ref<Object>& midge : cloud->children())
            distances.push_back(glm::length(midge->position()));
        return distances;
    };
    runFor(3);
    ASSERT_EQ(cloud->childCount(), 10);
    // The corner of a square of 200 is about 141.4 units from its centre.
    EXPECT_THAT(reaches(), testing::Each(Le(142)));
    // The tap has to drive the rest apart although one of them has been destroyed.
    cloud->child(0)->destroy();
    tap(cloud);
    runFor(4);
    EXPECT_THAT(reaches(), testing::Each(AllOf(Ge(250), Le(500))));
    runFor(8);
    EXPECT_THAT(reaches(), testing::Each(Le(142)));
}

TEST_F(Particles, RainShowsInTheFirstHalfOfItsTimeThenReportsAndGoes) {
    const auto rain = thingWith("ObjectRain: {messageToStart: go, onFinishMessage: dry}, "
                                "ClipPlayer: {clip: effects/dizzy, playOnStart: false}",
                                "{sprite: effects/drop}");
    EXPECT_EQ(alpha(rain->child(0)), 0);
    send("go");
    // The frame numbers are steps, not totals: the drops are fully shown from frame 20 to 100,
    // gone at 120, and the object lives on unseen past frame 235.
    const std::pair<int, double> alphaAfterFrames[] = {{10, 0.518}, {10, 1}, {80, 1},
                                                       {10, 0.518}, {10, 0}, {115, 0}};
    for (const auto& [frames, expected] : alphaAfterFrames) {
        runFrames(frames);
        EXPECT_NEAR(alpha(rain->child(0)), expected, 0.01);
        EXPECT_TRUE(rain->get<ClipPlayer>()->isPlaying());
    }
    runFor(0.2);
    EXPECT_EQ(count("dry"), 1);
    EXPECT_FALSE(rain);
}

TEST_F(Particles, RainThatWasFrozenInMidShowerStillEndsDry) {
    const auto rain = thingWith("ObjectRain: {messageToStart: go, onFinishMessage: dry, killOnFinish: false}",
                                "{sprite: effects/drop}");
    const auto shower = rain->get<ObjectRain>();
    send("go");
    runFor(1);
    shower->freeze();
    // The 4 s outlast the rest of the shower, yet the drops stay as they were. Once unfrozen, the
    // rain goes straight to its end rather than showing the part it slept through.
    runFor(4);
    EXPECT_EQ(alpha(rain->child(0)), 1);
    shower->unfreeze();
    runFrames();
    EXPECT_EQ(alpha(rain->child(0)), 0);
    EXPECT_EQ(count("dry"), 1);
}
