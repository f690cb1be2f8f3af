/*
 * Checks components that collect, time, repeat or send messages, as well as one that watches
 * positions. The diary holds every message in order, including those the tests send themselves, so
 * a start message such as go appears among the answers to it. The timed tests stop shortly before
 * and shortly after a message is due, to pin down when it is sent.
 */
#include "behaviours/messages/watchers.h"
#include "core/behaviour_fixture.h"
#include "engine/physics/collider.h"

using testing::ElementsAre;
using MessageWiring = BehaviourFixture;

TEST_F(MessageWiring, ACollectorNeedsEveryListedMessageAndRefillsOnlyWhenAskedTo) {
    // The list asks for a twice and for b once, in whatever order. After b, a, b and other one a
    // is still missing: the second b cannot stand in for it.
    placeWith("ObjectMessageCollector: {messagesToCollect: [a, b, a], onCompleteMessage: once}");
    // An empty list must not count as complete from the start.
    placeWith("ObjectMessageCollector: {onCompleteMessage: never}");
    placeWith("ObjectMessageCollector: {messagesToCollect: [a, b, a], onCompleteMessage: again, "
              "resetOnFinish: true}")
        ->get<ObjectMessageCollector>()
        ->onCompleteAction = note("action");
    for (int round = 0; round < 2; ++round) {
        for (const char* message : {"b", "a", "b", "other"})
            send(message);
        EXPECT_EQ(count("again"), round);
        send("a");
    }
    EXPECT_EQ(count("once"), 1);
    EXPECT_EQ(count("again"), 2);
    EXPECT_EQ(count("action"), 2);
    EXPECT_EQ(count("never"), 0);
}

TEST_F(MessageWiring, AGeneratorIsToggledAndWaitsAfreshEachTime) {
    const auto generator = placeWith("ObjectMessageGenerator: {startOnAwake: true, messageToThrow: tick, "
                                     "messageToStart: toggle, minDelay: 1, maxDelay: 1}");
    runFor(2.9);
    EXPECT_EQ(count("tick"), 2);
    // The tap switches the generator off 0.1 seconds before its next tick. Once it is on again
    // nothing comes for 0.9 seconds, so the wait starts from the beginning and the old remainder
    // is dropped.
    tap(generator);
    runFor(3);
    send("toggle");
    runFor(0.9);
    EXPECT_EQ(count("tick"), 2);
    runFor(0.2);
    EXPECT_EQ(count("tick"), 3);
}

TEST_F(MessageWiring, ASetGeneratorGoesRoundItsListEvenWhenItSendsItsOwnStartMessage) {
    const auto generator =
        placeWith("ObjectMessageSetGenerator: {messagesToThrow: [a, b, c], messageToStart: a, "
                  "minDT: 1, maxDT: 1, throwOnTap: true}");
    runFor(2);
    EXPECT_TRUE(diary.empty());
    tap(generator);
    // Four messages one second apart fit into 3.5 seconds only if the first goes out at once. Its
    // own "a" is also the start message and must neither restart the round nor double it.
    runFor(3.5);
    EXPECT_THAT(diary, ElementsAre("a", "b", "c", "a"));
}

TEST_F(MessageWiring, ASetGeneratorWithoutAWaitSendsOnlyOnceForItsStartMessage) {
    placeWith("ObjectMessageSetGenerator: {messagesToThrow: [a, b], messageToStart: go, minDT: 0, randomize: "
              "true}");
    send("go");
    send("go");
    runFor(5);
    // The second go brings nothing more, even after 5 seconds. The order is left open because the
    // answer may be recorded before or after that second go.
    EXPECT_THAT(diary, testing::UnorderedElementsAre("go", "a", "go"));
}

TEST_F(MessageWiring, ATimetableSendsOneEntryAFrameAndCanBeReplayed) {
    placeWith(
        "ObjectMessageOnTimeGenerator: {messageToStart: go, messageList: [a, b, c], timeList: [0, 0, 1], "
        "onStopMessage: over}");
    for (int run = 0; run < 2; ++run) {
        diary.clear();
        send("go");
        runFrames();
        // a and b are both due at 0, but one frame sends only one of them, so b has to wait for
        // the next.
        EXPECT_THAT(diary, ElementsAre("go", "a"));
        runFor(0.9);
        // A start message in the middle of a run is recorded but does not restart the timetable: c
        // still comes 1 second after the first go. Once the run is over, go starts it anew, which
        // the second pass checks.
        send("go");
        runFor(0.2);
        EXPECT_THAT(diary, ElementsAre("go", "a", "b", "go", "c", "over"));
    }
}

TEST_F(MessageWiring, ASenderIsSpentAfterItsLastMessageUnlessItHasNoSet) {
    const auto sender = placeWith("ObjectMessageSender: {onTapMessageSet: [a, b]}, SphereCollider: {}");
    const auto plain = placeWith("ObjectMessageSender: {onTapMessage: plain}");
    for (int i = 0; i < 3; ++i) {
        // The collider is still enabled ahead of the third tap. That tap finds the set used up,
        // sends nothing, and only then is the collider off.
        EXPECT_TRUE(sender->get<Collider>()->isEnabled());
        tap(sender);
    }
    tap(plain);
    tap(plain);
    EXPECT_THAT(diary, ElementsAre("a", "b", "plain", "plain"));
    EXPECT_FALSE(sender->get<Collider>()->isEnabled());
}

TEST_F(MessageWiring, AWatcherWantsTheExactPointAndTakesADeletedObjectForGone) {
    // An offset of 0.001 is enough to be out of place, so pieces must be set to their exact goal
    // and not merely brought close.
    const auto piece = place("{name: piece, position: [10.001, 20]}");
    placeWith("ObjectMessageOnPosition: {objNames: [piece], positions: [[10, 20]], onEnterMessage: in, "
              "onExitMessage: out}");
    runFrames(2);
    EXPECT_TRUE(diary.empty());
    piece->setLocalX(10);
    runFrames(2);
    EXPECT_THAT(diary, ElementsAre("in"));
    // Deleting the piece while it is in place counts as leaving, so the exit message is still
    // sent.
    piece->destroy();
    runFrames(2);
    EXPECT_THAT(diary, ElementsAre("in", "out"));
}
