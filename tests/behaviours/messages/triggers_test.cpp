/*
 * Checks what sets off messages, callbacks and deletion: collisions, nearness, slides, taps,
 * messages, the end of a clip and the kind of device. Objects are placed with the component in
 * question, then met by other bodies, touched by the simulated finger or left alone for a time.
 * The outcome is read from the diary, or from the reference to the object, which turns false once
 * the object is gone. Strokes spend frames as they move, and several of the expected counts depend
 * on that.
 */
#include "behaviours/finger_fixture.h"
#include "behaviours/messages/collision_triggers.h"
#include "behaviours/messages/slide_triggers.h"
#include "engine/platform/headless/headless.h"

namespace {

using Triggers = FingerFixture;

TEST_F(Triggers, CollisionsSendMessagesAndCallBackUnlessIgnoredOrFrozen) {
    const auto bag =
        placeTouchable("Body: {isKinematic: true}, ObjectCollider: {}, "
                       "ObjectOnCollideMessage: {onCollisionMessage: HIT, ignoredNames: [leaf]}, "
                       "ObjectOnCollideMessage 2: {onCollisionMessage: NEVER}");
    bag->get<ObjectCollider>()->onCollision =
        Callback<Ref<Object>>::unowned([&](Ref<Object> other) { diary.push_back(other->name()); });
    const auto meet = [&](const char* name, bool isTrigger = false) {
        const auto thing = place(fmt::format(
            "{{name: {}, components: {{SphereCollider: {{radius: 9, isTrigger: {}}}}}}}", name, isTrigger));
        runFor(0.1);
        thing->destroy();
    };
    meet("cone");
    meet("leaf");
    meet("mist", true);
    bag->get<ObjectCollider>()->freeze();
    meet("nut");
    // The cone causes both the callback and the message. The ignored leaf causes only the
    // callback, and the mist, being a trigger, only the message. The nut comes after the freeze
    // and causes neither.
    EXPECT_THAT(diary, testing::ElementsAre("cone", "HIT", "leaf", "HIT"));
}

TEST_F(Triggers, ARadiusReportsEachEntry) {
    const auto flat = placeWith("ObjectColliderRadius: {targetName: BAG}");
    flat->get<ObjectColliderRadius>()->onCollision = note<Ref<Object>>("flat");
    placeWith("ObjectColliderRadius: {targetName: BAG, is2D: false}")
        ->get<ObjectColliderRadius>()
        ->onCollision = note<Ref<Object>>("deep");
    // The frames run before the target exists, so it has to be found when it appears later.
    runFrames(2);
    const auto bag = place("{name: BAG, position: [0, 0, 500]}");
    // The bag is within the radius at 50, outside at 101 and inside again at 99, which makes two
    // entries; staying inside does not report again. Its depth of 500 is ignored in 2D but keeps
    // it out of reach of the other component.
    for (const float x : {100, 50, 101, 99}) {
        bag->setX(x);
        runFrames(2);
    }
    EXPECT_EQ(count("flat"), 2);
    flat->setActive(false);
    // Switching the object off and on forgets that the bag was inside, so it counts as a new entry
    // although it has not moved.
    flat->setActive(true);
    runFrames(2);
    EXPECT_EQ(count("flat"), 3);
    bag->destroy();
    runFrames();
    EXPECT_EQ(count("deep"), 0);
}

TEST_F(Triggers, ASlideAlongAnAxisIsReportedInEveryFrameOrOnceByWhatItDeletes) {
    placeWith("ObjectOnSlideAction: {onSlideMessage: SLID}");
    const auto once = placeWith("ObjectOnSlideAction: {slideSize: [0, 50], onSlideDestroy: true}");
    once->get<ObjectOnSlideAction>()->onSlideAction = note("once");
    // The finger goes 99 units sideways, one short of what SLID needs, but 300 up, well past the
    // 50 of the other. The repeated last point adds a frame in which a second "once" would show if
    // the object were still there.
    stroke({{200, 0}, {101, 300}, {101, 300}});
    EXPECT_THAT(diary, testing::ElementsAre("once"));
    EXPECT_FALSE(once);
    moveTo({100, 0});
    runFrames(2);
    // One report comes from the move that makes it 100 units and one from each of the two frames
    // after it, while the finger rests.
    EXPECT_EQ(count("SLID"), 3);
}

TEST_F(Triggers, ASlideInOneDirectionGathersFrameByFrame) {
    placeWith("ObjectOnSlideMessage: {onSlideMessage: RIGHT}");
    placeWith("ObjectOnSlideMessage: {onSlideMessage: UP, slideDirection: 90, activateOnce: false}");
    stroke({{0, 0}, {-200, 0}, {20, 0}});
    // The finger rests 20 units to the right of its start. The stroke's last point and these three
    // frames are not enough, and one more is, so the distance is summed over frames. The earlier
    // 200 to the left do not count against it.
    runFrames(3);
    EXPECT_EQ(count("RIGHT"), 0);
    runFrames();
    EXPECT_EQ(count("RIGHT"), 1);
    letGo();
    // RIGHT has been sent once and ignores the 300 to the right. UP is sent at 120 and then
    // measures afresh from there: 130 is only 10 further, while 240 is 120 further and is reported
    // again.
    stroke({{0, 0}, {300, 0}, {0, 120}, {0, 130}, {0, 240}});
    EXPECT_THAT(diary, testing::ElementsAre("RIGHT", "UP", "UP"));
}

TEST_F(Triggers, EachKindOfInputDeletesOnlyWhatAsksForIt) {
    const struct {
        const char* fields;
        Vec2 from, to;
        float seconds;
        bool deletes;
    } cases[] = {
        {"destroyOnTouch: true", {0, 0}, {0, 0}, 1, true},
        {"destroyOnTouch: true", {300, 0}, {300, 0}, 0, false},
        {"destroyOnTouch: true, anyPlace: true", {300, 0}, {300, 0}, 0, true},
        {"destroyOnTap: true", {0, 0}, {0, 0}, 0, true},
        {"destroyOnTap: true", {0, 0}, {0, 0}, 1, false},
        {"destroyOnTap: true, anyPlace: true", {300, 0}, {300, 0}, 0, false},
        {"destroyOnTap: true, anyPlace: true", {300, 0}, {300, 0}, 0.6f, true},
        {"destroyOnFingerMove: [30, 40]", {-25, 0}, {24, 0}, 0, false},
        {"destroyOnFingerMove: [30, 40]", {-25, 0}, {25, 0}, 0, true},
        {"destroyOnFingerMove: [30, 40], anyPlace: true", {300, 0}, {300, 60}, 0, true},
    };
    for (const auto& [fields, from, to, seconds, deletes] : cases) {
        const auto object = placeTouchable(fmt::format("ObjectDestroyOn: {{{}}}", fields));
        stroke({from, to});
        runFor(seconds);
        letGo();
        EXPECT_EQ(!object, deletes) << fields << " after " << seconds;
        // Cases that delete nothing leave their object behind. It has to go here, or the next
        // stroke would touch it as well.
        ObjBase::Delete(object);
    }
}

TEST_F(Triggers, ATappedObjectGoesAfterItsFlightFadeDelayOrSound) {
    const auto flyer = place("{sprite: props/cone, position: [10, 0], components: "
                             "{ObjectDestroyOnTap: {outFly: [0, 200], fadeTo: 0, delayKill: 1}}}");
    const auto fader =
        place("{sprite: props/cone, components: {ObjectDestroyOnTap: {fadeTo: 0.5, delayKill: 1}}}");
    const auto waiter = placeWith("ObjectDestroyOnTap: {delayKill: 1}");
    const auto plain = placeWith("ObjectDestroyOnTap: {}");
    const auto noisy = placeWith("ObjectDestroyOnTap: {audioAction: effects/win}");
    for (const auto& object : {flyer, fader, waiter, plain, noisy})
        tap(object);
    runFrames(30);
    // Half of the 1 second delay has passed, so flight and fade are both half done: y is 100 of
    // 200, and a fade to 0.5 stands at 0.75.
    EXPECT_THAT(flyer->position(), isNear({10, 100, 0}));
    EXPECT_NEAR(ObjBase::GetAlpha(flyer), 0.5f, 0.01f);
    EXPECT_NEAR(ObjBase::GetAlpha(fader), 0.75f, 0.01f);
    EXPECT_TRUE(waiter && noisy && !plain);
    runFrames(33);
    EXPECT_FALSE(flyer || fader || waiter);
    // The sound's length is not set here, so the test waits for the object to go and does not
    // count frames.
    EXPECT_TRUE(runUntil([&] { return !noisy; }));
}

TEST_F(Triggers, MessagesEndingsAndSystemsDelete) {
    addResource(Resources::Kind::clip, "test/second", "{length: 1, tracks: {.: {x: {0: 0, 1: 10}}}}");
    // The device has to be set before the objects are placed, because the one for Android is
    // expected to be gone as soon as it is made.
    Headless::get().device.kind = PlatformKind::android;
    const auto told = placeWith("ObjectDestroyOnMessage: {messageToDestroy: BYE}");
    const auto silent = placeWith("ObjectDestroyOnFinish: {}");
    const auto playing = placeWith("ClipPlayer: {clip: test/second}, ObjectDestroyOnFinish: {}");
    EXPECT_FALSE(placeWith("ObjectDestroyOnOS: {onAndroid: true}"));
    EXPECT_TRUE(placeWith("ObjectDestroyOnOS: {oniOS: true}"));
    // Messages are matched by case, so "bye" does nothing. The object with nothing to finish also
    // lasts through this first frame and is gone after the next.
    send("bye");
    runFrames();
    EXPECT_TRUE(told && silent);
    send("BYE");
    runFrames();
    EXPECT_FALSE(told || silent);
    runFor(0.9);
    EXPECT_TRUE(playing);
    runFor(0.15);
    EXPECT_FALSE(playing);
}

TEST_F(Triggers, AFreezeStopsTheChildrenButNotTheObjectsOtherComponents) {
    const auto parent = place("{components: {ObjectFreeze: {messageToStart: STOP}, ObjectFallSimple: {}}, "
                              "children: [{name: child, components: {ObjectFallSimple: {}}}]}");
    send("STOP");
    runFor(0.5);
    EXPECT_LT(parent->position().y, -50);
    // The child's own fall is stopped, but it still moves down with its parent, so its local
    // position is what must stay at zero.
    EXPECT_EQ(parent->find("child")->localPosition(), Vec3());
}

} // namespace
