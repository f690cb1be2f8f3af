/*
 * Exercises the base component of game objects and, in the second half, the music channel. Objects
 * are built below the root by the fixture, whose listener writes each message it catches into the
 * diary, so a test reads the diary to learn what was delivered and in which order. Sounds, fades
 * and clips depend on time, which moves only when a test runs frames. Some tests hold game time to
 * show which clocks go on regardless.
 */
#include "core/behaviour_fixture.h"
#include "core/one_shot_effect.h"
#include "core/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/frame.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ObjBaseTest = BehaviourFixture;

// The using declaration makes the flag public here, so that the test can read it.
struct Freezable : ObjBase {
    using ObjBase::frozen;
};

TEST_F(ObjBaseTest, AMessageReachesTheHubOnlyFromBelowTheRoot) {
    const auto inside = placeWith("ObjBase: {}")->get<ObjBase>();
    inside->SendMessage("HELLO");
    // An empty message is not delivered, and neither is one from an object that does not stand
    // below the root. The diary therefore holds two entries after four calls.
    inside->SendMessage("");
    Object::create("outside")->add<ObjBase>()->SendMessage("LOST");
    ObjBase::SendMessageUp("UP");
    EXPECT_THAT(diary, ElementsAre("HELLO", "UP"));
}

TEST_F(ObjBaseTest, ANameSoundsOnceInAQuarterOfASecondWhoeverPlaysIt) {
    const auto first = placeWith("ObjBase: {}")->get<ObjBase>();
    const auto second = placeWith("ObjBase: {}")->get<ObjBase>();
    ObjBase::mute = true;
    // A refused play does not start the quarter of a second: the same name sounds as soon as the
    // mute is lifted.
    EXPECT_FALSE(first->playAudio("effects/win"));
    ObjBase::mute = false;
    EXPECT_TRUE(first->playAudio("effects/win"));
    EXPECT_TRUE(first->IsAudioPlaying());
    EXPECT_TRUE(second->playAudio("effects/tap"));

    Time::hold(true);
    // Four frames of 0.0625 make exactly 0.25, with no rounding in binary. At that moment the name
    // is still refused, and 0.01 later it is allowed. Holding game time does not stop this count.
    for (int i = 0; i < 4; ++i)
        Frame::run(0.0625);
    EXPECT_FALSE(second->playAudio("effects/win"));
    Frame::run(0.01);
    EXPECT_TRUE(second->playAudio("effects/win"));
}

TEST_F(ObjBaseTest, AnEmptyListIsSilentAndAMissingSoundIsReportedOnce) {
    const auto base = placeWith("ObjBase: {}")->get<ObjBase>();
    const LogCapture log;
    EXPECT_FALSE(base->playAudio(std::vector<Sound>()));
    base->playAnimation(std::vector<Clip>());
    EXPECT_FALSE(base->playAudio(""));
    // An empty name fails without a word, while an unknown one is reported on the first try and
    // stays quiet on the second.
    EXPECT_FALSE(base->playAudio("effects/absent"));
    EXPECT_FALSE(base->playAudio("effects/absent"));
    EXPECT_THAT(log.lines, ElementsAre("there is no sound 'effects/absent'"));
}

TEST_F(ObjBaseTest, SearchesGoDepthFirstAndNotIntoMatches) {
    const auto top = place(R"(
        name: x
        children:
          - {name: a, children: [{name: x, tag: deep, active: false, children: [{name: x}]}]}
          - {name: x, tag: shallow})");
    // The start object is named x too but is not a result. The match under "a" comes before the
    // shallow one because a branch is searched to its end first, and being inactive does not hide
    // it.
    EXPECT_EQ(ObjBase::findWithNameDeep(top, "x")->tag(), "deep");
    const auto all = ObjBase::findWithNameDeepSet(top, "x");
    // The x inside the deep match is left out, since the search does not enter an object that
    // matched.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->tag(), "shallow");
    EXPECT_EQ(ObjBase::findObjectById(top, top->id()), top);
    // All descendants are counted, not only the two direct children.
    EXPECT_EQ(ObjBase::GetChildCount(top), 4);
    EXPECT_THAT(ObjBase::GetChilds(top, "absent"), IsEmpty());
}

TEST_F(ObjBaseTest, TheFreezeStopsAtPlainObjectsAndAtThoseThatIgnoreIt) {
    const auto below = [](Ref<Object> parent) { return Object::create("", parent)->add<Freezable>(); };
    // Each call hangs a new object with its own component below the given one. The freeze passes
    // from component to component, so an object without one cuts off the branch below it.
    const auto top = below(level);
    const auto grandchild = below(below(top->object())->object());
    const auto behindPlain = below(Object::create("plain", top->object()));
    const auto deaf = below(top->object());
    deaf->ignoreFreeze = true;
    const auto behindDeaf = below(deaf->object());

    top->freeze();
    EXPECT_TRUE(grandchild->frozen);
    EXPECT_FALSE(behindPlain->frozen || deaf->frozen || behindDeaf->frozen);
    top->unfreeze();
    EXPECT_FALSE(grandchild->frozen);
}

TEST_F(ObjBaseTest, AFlipMirrorsAndKeepsDepths) {
    const auto top = place("{components: {ObjBase: {}}, children: [{position: [10, 20, -5]}]}");
    top->get<ObjBase>()->flip();
    // Only x changes its sign. A half turn about the vertical axis would also give -10 but would
    // turn the depth into 5 and so change what is drawn in front.
    EXPECT_THAT(top->child(0)->position(), isNear({-10, 20, -5}));
}

TEST_F(ObjBaseTest, ADurationSetsTheSpeedOfAClipAndNoneKeepsIt) {
    addResource(Resources::Kind::clip, "second", "{length: 1, tracks: {.: {x: {0: 0, 1: 10}}}}");
    const auto player = level->add<ClipPlayer>();
    ObjBase::PlayAnimation(player, AnimationClip::load("second"), 2);
    // The first call stretches a clip of length 1 over 2, which gives the speed 0.5. This one
    // names no duration and must not set the speed back to 1.
    ObjBase::PlayAnimation(player, AnimationClip::load("second"));
    EXPECT_FLOAT_EQ(player->clipSpeed(), 0.5f);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(ObjBaseTest, AnEffectShowsItselfAndFadesAway) {
    const auto effect = place("{components: {SFX: {fade: true}}, children: [{sprite: effects/star}]}");
    ObjBase::SetAlpha(effect, 0);
    effect->get<SFX>()->Activate();
    EXPECT_EQ(ObjBase::GetAlpha(effect), 1);
    runFor(0.6);
    EXPECT_EQ(ObjBase::GetAlpha(effect), 0);
}

TEST(ObjBaseText, GroupsDigitsAndReversesByCharacter) {
    // Each group of three digits, counted from the right, is followed by a space, the last one
    // too. A minus sign ahead of a full group stands as a group of its own.
    EXPECT_EQ(ObjBase::intToString(1234), "1 234 ");
    EXPECT_EQ(ObjBase::intToString(-123), "- 123 ");
    EXPECT_EQ(ObjBase::invertString("ёж!"), "!жё");
}

// Each test begins half a second into the forest music, at full volume. SoundManager::init() has
// to come first, since it provides the MANAGER used after it.
class MusicChannel : public BehaviourFixture {
protected:
    MusicChannel() {
        SoundManager::init();
        music = SoundManager::MANAGER;
        source = music->GetAudioSource();
        music->startSound(forest);
        runFor(0.5);
    }

    const Sound forest = SoundClip::load("music/forest");
    const Sound river = SoundClip::load("music/river");
    Ref<SoundManager> music;
    Ref<SoundSource> source;
};

TEST_F(MusicChannel, FadesOutForASecondEvenUnderACardThenStartsTheNextAtFullVolume) {
    Time::hold(true);
    music->startSound(river, "CHANGED");
    runFor(0.5);
    EXPECT_EQ(source->clip, forest);
    // The fade takes 1 off the volume per second, so half is left after 0.5. The new clip waits
    // until the old one is silent and then starts without a fade.
    EXPECT_NEAR(source->volume, 0.5f, 0.02f);
    runFor(0.6);
    EXPECT_EQ(source->clip, river);
    EXPECT_EQ(source->volume, 1);
    EXPECT_THAT(diary, ElementsAre("CHANGED"));
}

TEST_F(MusicChannel, ACancelledStopFadesBackUpWithoutARestart) {
    music->setVolume(0.8f);
    music->stopSound();
    runFor(0.5);
    music->startSound();
    runFor(0.25);
    // From 0.8 the stop takes 0.5 off in half a second, leaving 0.3, and the cancelled stop adds
    // 0.25 back. The rise ends at the set volume of 0.8, not at 1.
    EXPECT_NEAR(source->volume, 0.55f, 0.02f);
    runFor(1);
    EXPECT_EQ(source->volume, 0.8f);
    // The runs add up to 2.25 seconds of playing. Had the clip started afresh when the stop was
    // cancelled, the position would be near 1.25.
    EXPECT_GT(source->position(), 2);
}

TEST_F(MusicChannel, RemembersAClipWhileMutedAlsoAcrossAPromotion) {
    music->Mute();
    runFor(1.1);
    music->setVolume(1); // As a new scene does.
    music->startSound(river);
    runFrames();
    EXPECT_EQ(count("DICTOR-OFF"), 1);
    // Stopping and starting while muted must neither make a sound nor forget that river was the
    // clip asked for last.
    music->stopSound();
    music->startSound();
    EXPECT_FALSE(source->isPlaying());

    music->Unmute();
    runFor(1.1);
    EXPECT_EQ(source->clip, river);
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
