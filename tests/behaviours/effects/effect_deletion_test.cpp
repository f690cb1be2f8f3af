/*
 * Runs a table of effect components through three kinds of loss: their object is deleted, the
 * level above them is destroyed, or the other pictures in the level are taken away. inMidEffect
 * builds an object for a table entry and brings its effect under way; the test then deletes
 * something, and expectNothingLeft compares the scene with what was there before. The
 * constructor's picture count is that baseline, so it has to be taken before an effect is placed.
 * SCOPED_TRACE names the entry in a failure, since one test goes through the whole table.
 */
#include "effect_fixture.h"

namespace {

/// Each is under way half a second after a tap.
constexpr const char* effects[] = {
    "ObjectBlink: {loop: true}",
    "ObjectFade: {loop: true}",
    "ObjectFadeTween: {startOnAwake: true, loop: true}",
    "ObjectHideUnhide: {hideFirst: false, visibleTimeMin: 0.2, visibleTimeMax: 0.2, messageToStart: go}",
    "ObjectOnMoveFader: {objNames: [part], visibleRanges: [[-50, 0, 500, 0]]}",
    "ObjectMessageOnPosition: {objNames: [part], positions: [[0, 0]]}",
    "ObjectExplosionChilds: {}",
    "ObjectExplosionChilds: {killOnExplode: false}",
    "ObjectExplosionNew: {pieceCount: 4, destroyOnExplode: false}",
    "ObjectExplosionSprite: {pieceName: num-, killOnExplode: false, pieceLifeTime: 99}",
    "ObjectSmoke: {sample: part, generateTime: 0.1}",
    "ObjectSnowFallGenerator: {}",
    "ObjectParticle: {material: interface, sprName: num-, startOnAwake: true, delayMin: 0.1, delayMax: 0.1}",
    "ObjectCloud: {particleName: effects/puff, particleOscillationWidth: 50}",
    "ObjectRain: {}",
    "ObjectSlider: {slideName: slide-, slideCount: 2, slideDelay: 0.1, loop: true}",
    "ObjectSlideShow: {slideNames: [slide-1, slide-2], autoPlay: true, loop: true}",
    "ObjectSoundPlayer: {audioActions: [effects/pop], loop: true, messageToStart: go}",
    "Burst: {sprays: [{sample: part, count: 3, life: [2, 2]}], messageToStart: go}",
};

class EffectDeletion : public EffectFixture {
protected:
    EffectDeletion() {
        // ObjectSlider and ObjectSlideShow in the table find their slides by these names.
        for (const char* slide : {"slide-1", "slide-2"})
            addResource(Resources::Kind::objectTemplate, slide, "sprite: effects/star");
        runFrames();
        picturesOfRoot = allWith<MeshRenderer>().size();
    }

    // "go" goes out for every entry, and a tap as well where there is a TouchObject, so an entry
    // may start by itself, by tap or by message.
    Ref<Object> inMidEffect(const char* effect) {
        const auto thing = thingWith(effect, "{name: part, sprite: effects/star}");
        if (const auto touchable = thing->get<TouchObject>())
            touchable->activateOnTap();
        send("go");
        runFor(0.5);
        return thing;
    }

    void expectNothingLeft() {
        // The level itself may be gone here, as in NothingOutlivesTheLevel; the count has to be 0
        // then too.
        EXPECT_EQ(ObjBase::GetChildCount(level), 0);
        EXPECT_EQ(allWith<MeshRenderer>().size(), picturesOfRoot);
        // These frames let updates run that might still refer to something deleted.
        runFrames(5);
    }

    std::size_t picturesOfRoot = 0;
};

} // namespace

TEST_F(EffectDeletion, NothingOutlivesTheObject) {
    for (const char* effect : effects) {
        SCOPED_TRACE(effect);
        ObjBase::Delete(inMidEffect(effect));
        expectNothingLeft();
    }
}

TEST_F(EffectDeletion, NothingOutlivesTheLevel) {
    for (const char* effect : effects) {
        SCOPED_TRACE(effect);
        inMidEffect(effect);
        level->destroy();
        expectNothingLeft();
        // The next entry needs a live level to be placed in.
        level = Object::create("level", ObjBase::Root);
    }
}

TEST_F(EffectDeletion, AnEffectSurvivesTheLossOfAllThatItWorksOn) {
    for (const char* effect : effects) {
        SCOPED_TRACE(effect);
        const auto thing = inMidEffect(effect);
        // Deleting one object can take others in this list with it, hence the test for null.
        // isBelow spares the pictures outside the level, which belong to the baseline.
        for (const Ref<Object>& other : allWith<MeshRenderer>())
            if (other && other != thing && other->isBelow(*level))
                ObjBase::Delete(other);
        runFor(2);
        send("go");
        // An effect may have removed its own object by now, so the reference can be empty.
        if (const auto touchable = thing ? thing->get<TouchObject>() : nullptr)
            touchable->activateOnTap();
        runFor(1);
        ObjBase::Delete(thing);
        expectNothingLeft();
    }
}
