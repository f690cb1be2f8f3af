/*
 * Exercises explosions whose pieces are an object's children, a fixed set that is used again, or
 * sprites from an atlas. A test sets one off by a tap, a message, a contact or a direct call to
 * Explode, lets time run, and looks at the pieces, the messages in the diary and what remains in
 * the level. Pieces are found anywhere in the scene by their ObjectFallSimple, so the counts hold
 * only while no other explosion has pieces in flight.
 */
#include "behaviours/effects/explosions.h"
#include "behaviours/motion/falling_piece.h"
#include "effect_fixture.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

class Explosions : public EffectFixture {
protected:
    // This counts pieces in flight, not those that exist: a gathered set of five gives 0 here
    // while its five children are still there.
    static std::vector<Ref<Object>> pieces() { return allWith<ObjectFallSimple>(); }
    static void explode(Ref<Object> thing) { thing->get<ObjectExplosion>()->Explode(); }

    // The halves stand on either side of the centre, so outwards is towards negative x for the
    // left one and positive x for the right one.
    static constexpr auto twoHalves = "{name: left, position: [-10, 0]}, {name: right, position: [10, 0]}";
};

} // namespace

TEST_F(Explosions, ChildrenFlyOutwardsAndTheObjectGoesAfterTheLastOfThem) {
    const auto thing =
        thingWith("ObjectExplosionChilds: {onExplodeMessage: over, crashSpriteName: num-0}", twoHalves);
    tap(thing);
    EXPECT_FALSE(isSolid(thing));
    runFor(1);
    // Starting from x = 10, the piece has covered between 240 and 501 units in this second.
    EXPECT_THAT(level->find("right")->position().x, AllOf(Ge(250), Le(511)));
    EXPECT_THAT(level->find("left")->position().x, AllOf(Ge(-511), Le(-250)));
    // At 2.65 s both pieces are still flying and nothing has been announced; by 3.4 s both are
    // gone, and the object with them.
    runFor(1.65);
    EXPECT_EQ(pieces().size(), 2);
    EXPECT_TRUE(diary.empty());
    runFor(0.75);
    EXPECT_EQ(count("over"), 1);
    ASSERT_EQ(level->childCount(), 1);
    EXPECT_EQ(picture(level->child(0)), "num-0.png");
}

TEST_F(Explosions, OneCanComeBeforeTheStartAndAnotherAfterAPieceIsGone) {
    const auto thing =
        build(fmt::format("{{components: {{ObjectExplosionChilds: {{onExplodeMessage: over}}}}, "
                          "children: [{}]}}",
                          twoHalves),
              level);
    // No frame is run between building and this call, so the explosion must not depend on a first
    // update.
    explode(thing);
    EXPECT_EQ(pieces().size(), 2);
    runFor(2.1);
    level->find("left")->destroy();
    // The second explosion comes at 2.1 s, while the first is still running and with one of the
    // two children destroyed. Both calls together give a single "over".
    explode(thing);
    runFor(3.4);
    EXPECT_EQ(count("over"), 1);
    EXPECT_EQ(level->childCount(), 0);
}

TEST_F(Explosions, AFixedSetIsFilledUpGatheredBackAndUsedAgain) {
    for (const char* source : {"pieceNames: [num-1, num-2]", "pieceNames: []"}) {
        // Five pieces are wanted from two names or two children, so the set has to be filled up.
        // The child count of 5 below shows that the two halves do not come on top of it.
        const auto thing =
            thingWith(fmt::format("ObjectExplosionNew: {{pieceCount: 5, destroyOnExplode: false, "
                                  "onExplodeMessage: over, {}}}",
                                  source),
                      twoHalves);
        // The second round would leave more than five children if the set were made anew instead
        // of gathered back.
        for (int round = 0; round < 2; ++round) {
            tap(thing);
            runFor(2.6);
            EXPECT_EQ(pieces().size(), 5);
            EXPECT_FALSE(isSolid(thing));
            runFor(0.8);
            EXPECT_TRUE(pieces().empty());
            EXPECT_EQ(thing->childCount(), 5);
            EXPECT_TRUE(isSolid(thing));
        }
    }
    // With destroyOnExplode false, onExplodeMessage is not sent, even after four explosions.
    EXPECT_TRUE(diary.empty());
}

TEST_F(Explosions, SpritePiecesAreScatteredAndFlyOnWhenTheBangHasEnded) {
    const auto thing =
        thingWith("ObjectExplosionSprite: {pieceName: num-, piecesMixed: false, epicenter: [100, 0], "
                  "audioAction: effects/pop, onExplodeMessage: over}");
    tap(thing);
    const auto all = pieces();
    ASSERT_EQ(all.size(), 20);
    EXPECT_EQ(picture(all[0]), "num-1.png");
    EXPECT_EQ(picture(all[1]), "num-2.png");
    std::vector<float> angles;
    for (const Ref<Object>& piece : all) {
        EXPECT_THAT(distanceXY(piece->position(), {100, 0, 0}), AllOf(Ge(4.99), Le(39.01)));
        EXPECT_THAT(piece->localScale().x, AllOf(Ge(0.5), Le(1)));
        angles.push_back(piece->localAngle());
    }
    runFrames(2);
    EXPECT_TRUE(thing);
    runFrames(58);
    EXPECT_FALSE(thing);
    EXPECT_EQ(count("over"), 1);
    // std::remainder brings the difference into -180 to 180, so a turn from 355 to 7 counts as 12
    // and not as -348. A piece has turned by 5 to 10 degrees one way or 10 to 15 the other.
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_THAT(std::remainder(all[i]->localAngle() - angles[i], 360),
                    testing::AnyOf(AllOf(Ge(-10.1), Le(-4.9)), AllOf(Ge(9.8), Le(15.1))));
    runFor(2.4);
    EXPECT_EQ(level->childCount(), 0);
}

TEST_F(Explosions, EachTriggerKeepsItsOwnConditions) {
    const auto thing =
        thingWith("ObjectExplosionSprite: {pieceName: num-, pieceNumber: 1, pieceLifeTime: 99, "
                  "killOnExplode: false, explodeOnTap: false, startMessage: go, startFromCenter: true}");
    tap(thing);
    EXPECT_TRUE(pieces().empty());
    // With one piece to an explosion and a life of 99 s, the number of pieces is the number of
    // explosions so far. The call right after the message adds none. At 2.1 s the message has no
    // further effect, while a direct call works again.
    send("go");
    explode(thing);
    ASSERT_EQ(pieces().size(), 1);
    EXPECT_THAT(pieces()[0]->position(), isNear({0, 0, 0}));
    runFor(2.1);
    send("go");
    EXPECT_EQ(pieces().size(), 1);
    explode(thing);
    EXPECT_EQ(pieces().size(), 2);
}

TEST_F(Explosions, AContactActsAsATap) {
    thingWith("ObjectExplosionSprite: {pieceName: num-, pieceNumber: 3, collidablePieces: true}");
    // Nothing taps here: the ball has to reach the box collider from 130 units above.
    place("{position: [0, 130], components: {Body: {}, SphereCollider: {radius: 20}}}");
    EXPECT_TRUE(runUntil([] { return pieces().size() == 3; }));
    runFor(4);
    EXPECT_TRUE(pieces().empty());
}
