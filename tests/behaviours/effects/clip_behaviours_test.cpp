/*
 * Runs clips, fades and states for measured times and checks the clip playing, the position or
 * alpha reached, and the diary, where sent messages and called notes gather in order. The clips
 * share one linear track of 200 units a second, so a position tells how long and which way a clip
 * has run. Tests that compare the whole diary count in the messages they send themselves, or clear
 * it first.
 */
#include "behaviours/effects/animation_player.h"
#include "behaviours/effects/animator_on_message.h"
#include "behaviours/effects/fade_animator.h"
#include "behaviours/effects/object_animator.h"
#include "core/behaviour_fixture.h"
#include "engine/animation/clip_player.h"

using testing::ElementsAre;

namespace {

/// Each of the clips "a", "b" and "c" moves its object 100 to the right in half a second.
class ClipBehaviours : public BehaviourFixture {
protected:
    ClipBehaviours() {
        constexpr auto tracks = "length: 0.5\ntracks: {.: {x: {ease: linear, 0: 0, 0.5: 100}}}";
        for (const char* name : {"a", "b", "c"})
            addResource(Resources::Kind::clip, name, tracks);
        addResource(Resources::Kind::clip, "endless", fmt::format("wrap: loop\n{}", tracks));
    }

    // Empty fields leave a comma before the closing brace, which YAML's flow style accepts. With
    // playOnStart false, starting is left to the animator.
    Ref<ObjectAnimator> animator(std::string_view fields, std::string_view clip = "a") {
        return placeWith(
                   fmt::format("ObjectAnimator: {{onFinishMessage: finish, onLoopMessage: loop, "
                               "messageToStop: stop, {}}}, ClipPlayer: {{clip: {}, playOnStart: false}}",
                               fields, clip))
            ->get<ObjectAnimator>();
    }

    /// Writes the direction of each run into the diary as it starts.
    void watchRuns(const ObjectAnimator& animator, double seconds) {
        bool wasPlaying = false;
        // A run is noted when playing changes from false to true, so two runs are told apart by a
        // look at rest between them. The condition answers false throughout, to use up all the
        // seconds.
        runUntil(
            [&] {
                const bool playing = animator.object().get<ClipPlayer>()->isPlaying();
                if (playing && !wasPlaying)
                    diary.push_back(animator.getSpeed() > 0 ? ">" : "<");
                wasPlaying = playing;
                return false;
            },
            seconds);
    }

    static std::string playing(Ref<Object> object) {
        const Clip clip = object->get<ClipPlayer>()->playingClip();
        return clip ? clip->name() : "";
    }
};

} // namespace

TEST_F(ClipBehaviours, ThePlayerWorksThroughItsQueueAndReportsClipsThatAreCutShort) {
    const auto object = placeWith("ObjectAnimationPlayer: {clips: [a, b, c], messagesToStart: [go-a]}");
    const auto player = object->get<ObjectAnimationPlayer>();
    // b fills 0 to 0.5 s and c 0.5 to 1 s, so the looks at 0.4 and 0.7 s find one each. The list
    // ends at index 2, so index 3 names no clip and its note is never called.
    player->Play(1, note("b over"));
    player->Play(2, note("c over"));
    player->Play(1, note("never started"));
    player->Play(3, note("no such clip"), false);
    runFor(0.4);
    EXPECT_EQ(playing(object), "b");
    EXPECT_TRUE(diary.empty());
    runFor(0.3);
    EXPECT_EQ(playing(object), "c");

    // Starts a at once: c is cut short but still reports, while the second b, waiting in the
    // queue, is dropped without a report. With "go-a" itself that makes three entries.
    send("go-a");
    runFrames();
    EXPECT_EQ(playing(object), "a");
    runFor(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(count("b over") + count("c over"), 2);
    EXPECT_EQ(diary.size(), 3);
}

TEST_F(ClipBehaviours, TapsCycleThePlayersClipsAndStopMovesOnInTheQueue) {
    const auto object = placeWith("ObjectAnimationPlayer: {clips: [a, b, endless]}");
    const auto player = object->get<ObjectAnimationPlayer>();
    for (const char* name : {"a", "b", "endless", "a"}) {
        tap(object);
        runFrames();
        EXPECT_EQ(playing(object), name);
    }
    EXPECT_EQ(player->GetPlayingIndex(), 1);

    player->Play(2);
    player->Play(1, nullptr);
    // A looping clip has no end of its own, so b waits behind it until Stop moves the queue on.
    runFor(2);
    EXPECT_EQ(playing(object), "endless");
    player->Stop();
    runFrames();
    EXPECT_EQ(playing(object), "b");
}

TEST_F(ClipBehaviours, ReportsMayDeleteTheObject) {
    // Looks up the front child when called, so one action serves both objects, as long as each is
    // alone in the level.
    const auto destroyIt = Action::unowned([&] { level->children().front()->destroy(); });
    const auto player = placeWith("ObjectAnimationPlayer: {clips: [a]}")->get<ObjectAnimationPlayer>();
    player->Play(0, destroyIt);
    player->Play(0, note("after the end"));
    runFor(2);
    animator("playOnAwake: true, isLoop: true")->onLoopAction = destroyIt;
    runFor(2);
    EXPECT_EQ(level->childCount(), 0);
    // The note queued behind the destroying report must not be called, and the animator sends
    // nothing more after its one loop.
    EXPECT_THAT(diary, ElementsAre("loop"));
}

TEST_F(ClipBehaviours, TheAnimatorPlaysItsPatternOfRuns) {
    // A run takes 0.5 s, and 2.3 s are watched. The delay counts from the start of a run: with 2
    // the second begins at 2.0 and is seen, where counting from the end would give 2.5. At half
    // speed a run takes 1 s, so a delay of 0.7 is over before it ends.
    const std::pair<const char*, const char*> cases[] = {
        {"", "> finish "},
        {"playNumber: 3", "> > > finish "},
        {"playNumber: 2, frontAndBack: true", "> < > < finish "},
        {"isLoop: true, frontAndBack: true", "> < loop > < loop > "},
        {"isLoop: true, delayAnimation: 2", "> loop > "},
        {"isLoop: true, speedRate: 0.5, delayAnimation: 0.7", "> loop > loop > "},
    };
    for (const auto& [fields, expected] : cases) {
        const auto tested = animator(fmt::format("playOnAwake: true, {}", fields));
        watchRuns(*tested, 2.3);
        std::string seen;
        for (const std::string& word : std::exchange(diary, {}))
            seen += word + " ";
        EXPECT_EQ(seen, expected) << fields;
        tested->object().destroy();
    }
}

TEST_F(ClipBehaviours, TheAnimatorObeysItsMessages) {
    const auto tested = animator("messageToStart: turn, messageToForward: forward, messageToBack: back");
    // In 0.1 s a clip moves 20 units: to 20 when begun forwards, to 100 - 20 = 80 when begun
    // backwards. A repeated message begins the same run afresh, and turn takes the opposite of the
    // last direction.
    const std::pair<const char*, float> cases[] = {
        {"back", 80}, {"back", 80}, {"turn", 20}, {"forward", 20}, {"turn", 80}};
    for (const auto& [message, x] : cases) {
        send(message);
        runFor(0.1);
        EXPECT_NEAR(tested->object().localPosition().x, x, 0.01) << message;
    }

    tested->onFinishAction = note("action");
    tested->onFinishActionId = note<int>("id");
    // The last run is 0.1 s in, so 0.4 s remain: silence at 0.3 s, then the reports. The diary is
    // cleared after the send because the stop itself is noted there.
    send("stop");
    diary.clear();
    runFor(0.3);
    EXPECT_TRUE(diary.empty()) << "the run under way finishes first";
    runFor(1);
    EXPECT_THAT(diary, ElementsAre("action", "id", "finish"));
}

TEST_F(ClipBehaviours, TheAnimatorStopsALoopingClipAtOnceAndAStopInALoopReportHolds) {
    const auto endless = animator("playOnAwake: true", "endless");
    runFor(1);
    send("stop");
    send("stop");
    EXPECT_EQ(count("finish"), 1);
    endless->object().destroy();

    const auto looping = animator("playOnAwake: true, isLoop: true");
    looping->onLoopAction = Action::unowned([] { send("stop"); });
    runFor(3);
    EXPECT_EQ(count("loop"), 1);
    // One finish is left from the first animator, the other comes from the stop sent inside the
    // loop report.
    EXPECT_EQ(count("finish"), 2);
}

TEST_F(ClipBehaviours, TheFadeAnimatorRisesFallsAndReports) {
    const auto fade =
        placeWith("MeshRenderer: {}, ObjectAnimatorFade: {alphaFrom: 0.2, fadeTime: 2, frontAndBack: true,"
                  "messageToStart: go, onFinishMessage: finish, onLoopMessage: loop}")
            ->get<ObjectAnimatorFade>();
    send("go");
    runFor(1);
    // Alpha changes by 1 / fadeTime = 0.5 a second, whatever alphaFrom is: 0.2 + 0.5 = 0.7. The
    // paused second does not count; in the next one alpha reaches 1 after 0.6 s and falls for 0.4
    // s, to 0.8.
    EXPECT_NEAR(fade->getAlpha(), 0.7, 0.01);
    fade->Pause();
    runFor(1);
    fade->UnPause();
    runFor(1);
    EXPECT_NEAR(fade->getAlpha(), 0.8, 0.01);
    runFor(5);
    EXPECT_EQ(fade->getAlpha(), 0.2f);

    fade->isLoop = true;
    fade->Play();
    // Up and down take 2 * 0.8 / 0.5 = 3.2 s, so 7 s hold two full rounds, ending at 3.2 and 6.4
    // s.
    runFor(7);
    EXPECT_THAT(diary, ElementsAre("go", "finish", "loop", "loop"));
}

TEST_F(ClipBehaviours, AFadeThatStartsItselfOnItsFinishGoesOn) {
    const auto fade = placeWith("MeshRenderer: {}, ObjectAnimatorFade: {fadeTime: 0.5, frontAndBack: true,"
                                "playOnAwake: true, onFinishMessage: again, messageToStart: again}")
                          ->get<ObjectAnimatorFade>();
    // The first rise and fall take 1 s; the quarter second left lifts the restarted fade halfway.
    runFor(1.25);
    EXPECT_EQ(count("again"), 1);
    EXPECT_NEAR(fade->getAlpha(), 0.5, 0.05);
}

TEST_F(ClipBehaviours, MotionDrivesAClipBothWays) {
    const auto cart = place(R"(
components: {ClipPlayer: {clip: endless, playOnStart: false}, ObjectAnimatorOnMove: {rate: [0, 0.01, 0]}})");
    // Ten steps of 3 make 30 units, and times 0.01 that is 0.3 s of clip. Standing still holds it
    // there, and ten steps of -1 take it back by 0.1 s.
    for (const auto& [step, time] : {std::pair{3.0f, 0.3f}, {0.0f, 0.3f}, {-1.0f, 0.2f}}) {
        for (int frame = 0; frame < 10; ++frame) {
            cart->moveBy({0, step, 0});
            runFrames();
        }
        EXPECT_NEAR(cart->get<ClipPlayer>()->time(), time, 1e-3);
    }
}

TEST_F(ClipBehaviours, TheIdleClipGivesWayToEachOfTheOthersInTurn) {
    const auto object = placeWith("ObjectIdle: {clipIdle: endless, clips: [a, b], delayMin: 5, delayMax: 5}");
    for (int round = 0; round < 2; ++round) {
        // The looks fall at 4.8, 5.2, 9.8 and 10.2 s. The second clip is thus due at 10 s, five
        // after the start of the first and not after its end at 5.5.
        runFor(round == 0 ? 4.8 : 4.6);
        EXPECT_EQ(playing(object), "endless");
        runFor(0.4);
        diary.push_back(playing(object));
    }
    EXPECT_THAT(diary, testing::UnorderedElementsAre("a", "b"));
}

TEST_F(ClipBehaviours, AStateLastsFromItsLatestMessage) {
    addResource(Resources::Kind::objectTemplate, "calm", "name: calm");
    addResource(Resources::Kind::objectTemplate, "glad", "name: glad");
    const auto face = place(R"(
position: [30, 40]
components: {ObjectStates: {baseStateName: calm, stateNames: [missing, glad], stateSwitchMessages: [joy, joy]}}
children: [{name: placeholder}])");
    EXPECT_EQ(face->child(0)->name(), "calm");
    // Both states listen to joy, but missing has no template, so glad is shown. The second joy
    // renews it: glad still stands 1.8 s after the first and is gone 1.1 s after the second.
    for (int round = 0; round < 2; ++round) {
        send("joy");
        runFor(0.9);
        EXPECT_EQ(face->child(0)->name(), "glad");
    }
    runFor(0.2);
    EXPECT_EQ(face->childCount(), 1);
    EXPECT_EQ(face->child(0)->name(), "calm");
    EXPECT_THAT(face->child(0)->position(), isNear({30, 40, 0}));
}

TEST_F(ClipBehaviours, AnOnlookersEndingPlaysOutWhateverFollowsIt) {
    const auto onlooker =
        build("{components: {Animator: {triggers: {RIGHT: a, CHEER: b}}, AnimatorOnMessage: }}");
    const auto answer = onlooker->get<AnimatorOnMessage>();
    answer->CatchMessage("RIGHT");
    // Cuts off a at once, and its own clip b then holds out against RIGHT. After 0.6 s b, 0.5 s
    // long, is over and RIGHT is answered again.
    answer->CatchMessage("CHEER");
    answer->CatchMessage("RIGHT"); // The last step, told after the end.
    EXPECT_EQ(onlooker->get<ClipPlayer>()->playingClip()->name(), "b");
    runFor(0.6);
    answer->CatchMessage("RIGHT");
    EXPECT_EQ(onlooker->get<ClipPlayer>()->playingClip()->name(), "a");

    const auto bare = build("{components: {Animator: {triggers: {RIGHT: a}}, AnimatorOnMessage: }}");
    bare->get<AnimatorOnMessage>()->CatchMessage("TUMBLE"); // It has no clip for the end.
    bare->get<AnimatorOnMessage>()->CatchMessage("RIGHT");
    EXPECT_EQ(bare->get<ClipPlayer>()->playingClip()->name(), "a");
}
