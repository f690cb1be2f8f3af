/*
 * Runs language buttons, a score label, clip sets, delayed sounds and explosion pieces through
 * simulated frames and reads back their state. The account behind the first test is static, so its
 * language and score are reached without an instance.
 */
#include "behaviours/motion/explosion_piece.h"
#include "core/account.h"
#include "core/audio_clip_set.h"
#include "core/audio_player.h"
#include "engine/audio/sound_source.h"
#include "flow/public.h"
#include "playing/levels.h"

namespace {

TEST(Controls, ALanguageButtonSavesItsLanguageAndTheCountersFollow) {
    PUBLIC::mainCamera();
    ACCOUNT::SetLanguage(Language::Russian);
    const Ref<Object> panel = build(R"(
name: panel
children:
  - {name: ru, sprite: interface/key, position: [-200, 0], components: {BoxCollider: , ControlLanguage: {language: Russian}}}
  - {name: en, sprite: interface/key, components: {BoxCollider: , ControlLanguage: {language: English}}}
  - {name: score, components: {ControlScore: }, children: [{name: txt, text: ""}]})");
    ACCOUNT::AddScore(7);
    runFrames(2);
    EXPECT_EQ(textOf(panel, "txt"), "баллы: 7");

    // The second tap falls on the language already chosen and must leave the same look: the chosen
    // button whole, the other at 0.3.
    for (int taps = 0; taps < 2; ++taps) {
        Hand().tap("en");
        EXPECT_FLOAT_EQ(ObjBase::GetAlpha(panel->find("en")), 1);
        EXPECT_FLOAT_EQ(ObjBase::GetAlpha(panel->find("ru")), 0.3f);
    }
    EXPECT_EQ(textOf(panel, "txt"), "score: 7");
    // The tapped language has to outlast Reset and the score read after it.
    ACCOUNT::Reset();
    ACCOUNT::GetScore();
    EXPECT_EQ(ACCOUNT::language(), Language::English);
}

TEST(Controls, AClipSetTakesTurnsAndNeverInterrupts) {
    AudioClipSet set;
    set.audioClips = {SoundClip::load("effects/win"), SoundClip::load("effects/fail")};
    set.objBase = Object::create("item")->add<ObjBase>();
    Sound last;
    for (int turn = 0; turn < 4; ++turn) {
        set.Play();
        const Sound playing = set.objBase->GetAudioSource()->clip;
        // The exchange stores this turn's clip and returns the last one, so the first turn
        // compares with an empty Sound.
        EXPECT_NE(std::exchange(last, playing), playing);
        runFor(0.3);
        // A second Play while the clip still sounds changes nothing; Stop then frees the set for
        // its next turn.
        set.Play();
        EXPECT_EQ(set.objBase->GetAudioSource()->clip, playing);
        set.Stop();
    }
}

TEST(Controls, QueuedSoundsFollowEachOther) {
    const Sound first = SoundClip::load("effects/win"), second = SoundClip::load("effects/fail");
    int ended = 0;
    AudioPlayer::PlayAudio(first, Action::unowned([&] { ++ended; }), 0);
    AudioPlayer::PlayAudio(second, Action::unowned([&] { ++ended; }), 1);
    // The second sound waits for the first to end and then 1 s more, so this is 0.2 s before its
    // own end.
    runFor(first->length() + 1 + second->length() - 0.2);
    EXPECT_EQ(ended, 1);
    runFor(0.4);
    EXPECT_EQ(ended, 2);
}

TEST(Controls, AnExplosionPieceGoesWhenItIsFarOutOrOld) {
    // A pair on either side of the limit: 400 is still inside, 401 is already out.
    const Ref<Object> inside = build("{name: a, position: [400, 0], components: {ExplosionPiece: }}");
    const Ref<Object> outside = build("{name: b, position: [401, 0], components: {ExplosionPiece: }}");
    const Ref<Object> brief = build("{name: c, components: {ExplosionPiece: {lifeTime: 0.2}}}");
    runFor(0.15);
    EXPECT_TRUE(inside && brief);
    EXPECT_FALSE(outside);
    runFor(0.1);
    EXPECT_FALSE(brief) << "gone a twentieth of a second after its 0.2";
    EXPECT_TRUE(runUntil([&] { return !inside; }, 2));
}

} // namespace
