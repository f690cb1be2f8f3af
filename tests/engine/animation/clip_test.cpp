/*
 * Checks animation clips from the YAML text to the pose on screen. Clips are registered as
 * resources and loaded, a ClipPlayer plays them on a small puppet, and an Animator picks clips by
 * trigger name. The central rule is that a clip works relative to the rest pose of the parts, so
 * the tests compare against rest values plus or times what the clip says. Time advances only
 * through runFor and runFrames, at 60 frames a second.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "support/stage.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Stands in for a component that shows pictures, so that a picture track can be followed through a
// plain string.
class Face : public Component, public PictureHolder {
public:
    std::string frame = "open.png";
    COMPONENT(Face, Component, frame)

    std::string shownPicture() const override { return frame; }
    void showPicture(const std::string& name) override { frame = name + ".png"; }
};
REGISTER_COMPONENT(Face);

Clip addClip(std::string_view name, std::string_view yaml) {
    addResource(Resources::Kind::clip, name, yaml);
    return AnimationClip::load(name);
}

class ClipTest : public testing::Test {
protected:
    /// How far `slide` has moved the body.
    float slid() const { return body->localPosition().x - 10; }

    // Linear from 0 to 100 in one second, so the distance slid reads directly as a percentage of
    // the clip.
    Clip slide = addClip("slide", "{length: 1, tracks: {body: {x: {ease: linear, 0: 0, 1: 100}}}}");
    // Touches many kinds of track at once. The tail has no counterpart in the puppet, and the clip
    // must play all the same.
    Clip wink = addClip("wink", R"(
length: 1
wrap: clamp
tracks:
  body: {y: {0: 0, 1: 40}, rotation: {0: 0, 0.5: [90, easeInQuad]}, scale: {0: 2}, scaleY: {0: 0.25}, alpha: {0: 0.5}}
  eyes: {picture: {0.2: shut}}
  tear: {active: {0: true}}
  tail: {x: {0: 5}}
)");
    // Must stay above body and player, which are looked up in it while the fixture is being built.
    Ref<Object> puppet = build(R"(
name: puppet
components: {ClipPlayer: {}}
children:
  - name: body
    position: [10, 20]
    rotation: 5
    scale: [3, 3]
    children:
      - {name: eyes, components: {Face: {}, MeshRenderer: {}}}
      - {name: tear, active: false}
)");
    Ref<Object> body = puppet->find("body");
    Ref<ClipPlayer> player = puppet->get<ClipPlayer>();
};

// The x of the body is left out, because slide may be moving it when this is called.
void expectAtRest(const Object& puppet) {
    const auto body = puppet.find("body");
    EXPECT_EQ(body->localPosition().y, 20);
    EXPECT_NEAR(body->localAngle(), 5, 1e-4);
    EXPECT_EQ(body->localScale(), Vec3(3, 3, 1));
    EXPECT_EQ(body->find("eyes")->get<Face>()->frame, "open.png");
    EXPECT_EQ(body->find("eyes")->get<MeshRenderer>()->alpha(), 1);
    EXPECT_FALSE(body->find("tear")->isActive());
}

} // namespace

TEST(ClipFile, FaultsNameTheFileAndLine) {
    // Each expected text starts with the clip's name and the line of the fault. The keys 0.5 and
    // 0.50 differ as text but are the same time, so they do not rise.
    const std::pair<const char*, const char*> cases[] = {
        {"length: 0", "bad:1: the length"},
        {"length: 1\nwrap: twice", "bad:2: 'twice'"},
        {"length: 1\nloop: true", "bad:2: unknown field"},
        {"length: 1\ntracks:\n  a: {width: {0: 1}}", "bad:3: a clip cannot change 'width'"},
        {"length: 1\ntracks:\n  a: {x: {soon: 1}}", "bad:3: expected a number"},
        {"length: 1\ntracks:\n  a: {x: {2: 1}}", "bad:3: the time 2 lies outside"},
        {"length: 1\ntracks:\n  a: {x: {0.5: 1, 0.50: 2}}", "bad:3: the times must rise"},
        {"length: 1\ntracks:\n  a: {x: {0: [1, wobbly]}}", "bad:3: 'wobbly'"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { AnimationClip("bad", Data::parse(fault.first, "bad")); },
                    ThrowsMessage<DataError>(HasSubstr(fault.second)));
    EXPECT_FALSE(AnimationClip::load("nowhere"));
}

TEST(ClipFile, AllOfTheGamesClipsLoad) {
    const auto paths = Resources::list(Resources::Kind::clip);
    // Without this an empty list would let the loop pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
        EXPECT_NO_THROW(AnimationClip::load(path));
}

TEST_F(ClipTest, PosesRelativeToRestAndGoesBackWhenAnotherClipStarts) {
    player->play(wink);
    runFor(0.25);
    // A quarter of the way the default ease gives 0.1464, so y is 20 + 40 * 0.1464 = 25.858. The
    // rotation is halfway to its key, where easeInQuad gives 0.25: 5 + 90 * 0.25 = 27.5. Scales
    // multiply: 3 * 2 = 6 across and 3 * 2 * 0.25 = 1.5 upwards.
    EXPECT_THAT(body->localPosition(), isNear({10, 25.858f, 0}));
    EXPECT_NEAR(body->localAngle(), 27.5, 0.01);
    EXPECT_EQ(body->localScale(), Vec3(6, 1.5f, 1));
    EXPECT_EQ(body->find("eyes")->get<Face>()->frame, "shut.png");
    EXPECT_EQ(body->find("eyes")->get<MeshRenderer>()->alpha(), 0.5f);
    EXPECT_TRUE(body->find("tear")->isActive());

    player->play(slide);
    runFrames(2);
    // The new clip has no scale track, so the scale glides from 6 back to 3 instead of jumping.
    // After another 0.2 seconds the blend must be over.
    EXPECT_THAT(body->localScale().x, testing::AllOf(testing::Gt(3.5f), testing::Lt(5.5f))) << "in mid-blend";
    runFor(0.2);
    expectAtRest(*puppet);
    EXPECT_EQ(player->find("wink"), wink);
}

TEST_F(ClipTest, WrapModesAndSpeeds) {
    // A negative speed starts from the end, so 0.25 seconds at -1 leave 75. Once stops playing at
    // either end but keeps the pose, while clamp holds the last pose and still counts as playing.
    // For pingPong, 2.25 seconds are one trip there, one back and a quarter of the next: 25.
    const struct {
        Wrap wrap;
        float speed, seconds, slid;
        bool playing;
    } cases[] = {
        {Wrap::once, 1, 1, 100, false},       {Wrap::once, 2, 0.25f, 50, true},
        {Wrap::once, -1, 0.25f, 75, true},    {Wrap::once, -1, 1, 0, false},
        {Wrap::once, 0, 3, 0, true},          {Wrap::clamp, 1, 3, 100, true},
        {Wrap::loop, 1, 2.25f, 25, true},     {Wrap::loop, -1, 2.25f, 75, true},
        {Wrap::pingPong, 1, 1.25f, 75, true}, {Wrap::pingPong, 1, 2.25f, 25, true},
    };
    player->select(slide);
    for (const auto& run : cases) {
        SCOPED_TRACE(&run - cases);
        // Stopping first makes each case begin afresh and not where the last one left off.
        player->stop();
        player->setWrap(run.wrap);
        player->setClipSpeed(run.speed);
        player->play();
        runFor(run.seconds);
        EXPECT_NEAR(slid(), run.slid, 0.01);
        EXPECT_EQ(player->isPlaying(), run.playing);
    }
}

TEST_F(ClipTest, SettingTheTimePosesAtOnceAndAStillClipNeverEnds) {
    player->select(slide);
    player->setTime(0.3f);
    // No frame has run yet, so setTime itself must have applied the pose.
    EXPECT_NEAR(slid(), 30, 0.01);
    player->setClipSpeed(0);
    player->play();
    player->setTime(1);
    runFor(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(slid(), 100, 0.01);
}

TEST_F(ClipTest, StandsStillWhileHeld) {
    player->play(slide);
    runFor(0.5);
    Time::hold(true);
    runFor(2);
    EXPECT_TRUE(player->isPlaying());
    Time::hold(false);
    runFor(0.25);
    // The two held seconds add nothing: 0.5 + 0.25 gives 75.
    EXPECT_NEAR(slid(), 75, 0.01);
}

TEST_F(ClipTest, CodeMayMoveAndMirrorWhatAClipMoves) {
    player->play(addClip(
        "bob", "{length: 1, tracks: {.: {y: {0: 0, 0.5: 9, 1: 0}, rotation: {0: 0, 0.5: 30, 1: 0}}}}"));
    runFor(0.5);
    puppet->rotateBy({0, 180, 0});
    // These 30 frames take the clip from its peak to its end, where its own share of height and
    // turn is 0 again. What remains must be the code's work: the last x of 29, thirty steps up and
    // the half turn. A player that wrote absolute values would wipe out the moves.
    for (int frame = 0; frame < 30; ++frame) {
        puppet->setLocalX(static_cast<float>(frame));
        puppet->moveBy({0, 1, 0});
        runFrames();
    }
    EXPECT_THAT(puppet->localPosition(), isNear({29, 30, 0}));
    EXPECT_NEAR(angleBetween(puppet->localRotation(), fromEuler({0, 180, 0})), 0, 0.2);
}

TEST_F(ClipTest, ACopyMadeInMidClipKeepsTheOriginalsRestPose) {
    player->play(wink);
    runFor(0.5);
    // The copy must take the rest values and not the pose of the moment, or its own clips would
    // start from a distorted rest.
    expectAtRest(*puppet->copy());
}

TEST_F(ClipTest, PlaysFromItsStartPhaseWheneverSwitchedOn) {
    const auto plant = build(
        "{components: {ClipPlayer: {clip: slide, startPhase: 0.5, speed: 0.5}}, children: [{name: body}]}");
    for (int round = 0; round < 2; ++round) {
        runFor(0.5);
        // Half a second at half speed is 0.25 of the clip, added to the start phase of 0.5. The
        // second round gives the same only if switching on starts afresh.
        EXPECT_NEAR(plant->find("body")->localPosition().x, 75, 0.01);
        plant->setActive(false);
        EXPECT_FALSE(plant->get<ClipPlayer>()->isPlaying());
        plant->setActive(true);
    }
}

// There is nothing to compare here: the test passes if the player copes with tracks whose parts
// are gone, and with its own end.
TEST_F(ClipTest, PartsAndPlayerMayBeDestroyedInMidClip) {
    player->play(wink);
    runFor(0.1);
    body->destroy();
    runFor(0.1);
    player->play(slide);
    runFrames();
    puppet->destroy();
    runFor(0.1);
}

TEST_F(ClipTest, AnAnimatorPlaysTriggersAndFallsBackToItsIdleClip) {
    addClip("wait", "{length: 1, wrap: loop}");
    const auto pointer = build("components: {Animator: {idle: wait, triggers: {tap: slide, on: wink}}}");
    const auto animator = pointer->get<Animator>();
    const auto shown = [&] { return pointer->get<ClipPlayer>()->playingClip()->name(); };

    animator->fire("tap");
    runFor(0.5);
    // A trigger for the clip already playing must not restart it. Started anew, slide would still
    // be shown 0.6 seconds later instead of wait.
    animator->fire("tap");
    animator->fire("unknown");
    EXPECT_EQ(shown(), "slide");
    runFor(0.6);
    EXPECT_EQ(shown(), "wait");
    animator->fire("on");
    // Wink is clamped and so never ends, which keeps the idle clip from returning.
    runFor(3);
    EXPECT_EQ(shown(), "wink");
}
