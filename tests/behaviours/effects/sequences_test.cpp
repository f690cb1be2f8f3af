/*
 * Checks sliders, slide shows and sound players, which step through a list by time, tap or
 * message. The slides are named by a digit and tagged SLIDE, so shown() gives the visible ones as
 * text and watch() strings these together into a timeline such as "1233". The sound tests read the
 * SoundSource and the diary of messages instead. As shown() searches the whole scene, a test that
 * builds several sliders destroys each before the next.
 */
#include "effect_fixture.h"
#include "engine/audio/sound_source.h"

using testing::ElementsAre;

namespace {

/// The templates "s1" to "s3" are still; "film1" to "film3" have a clip of half a second.
class Sequences : public EffectFixture {
protected:
    Sequences() {
        addResource(Resources::Kind::clip, "short", "length: 0.5\ntracks: {}");
        for (int n = 1; n <= 3; ++n) {
            addResource(Resources::Kind::objectTemplate, fmt::format("s{}", n),
                        fmt::format("{{name: '{}', tag: SLIDE}}", n));
            // The clip moves nothing; it only keeps a film slide busy for half a second, which is
            // what a slide show waits for.
            addResource(
                Resources::Kind::objectTemplate, fmt::format("film{}", n),
                fmt::format(
                    "{{template: s{}, components: {{ClipPlayer: {{clip: short, playOnStart: false}}}}}}", n));
        }
    }

    // The placeholder carries the tag as well, so its name would turn up in the timeline if the
    // slider left it showing.
    Ref<Object> slider(std::string_view fields) {
        return thingWith(
            fmt::format("ObjectSlider: {{slideName: s, slideCount: 3, startMessage: go, {}}}", fields),
            "{name: placeholder, tag: SLIDE}");
    }

    // Two slides at once give two characters and none gives an empty string, so either would upset
    // an expected timeline.
    static std::string shown() {
        std::string names;
        for (const Ref<Object>& slide : Scene::findAllByTag("SLIDE"))
            names += slide->name();
        return names;
    }

    /// What shows in the middle of each half second.
    static std::string watch(int halfSeconds) {
        std::string seen;
        for (int i = 0; i < halfSeconds; ++i) {
            // Looking a quarter second in keeps clear of the steps, which fall on the half
            // seconds.
            runFor(0.25);
            seen += shown();
            runFor(0.25);
        }
        return seen;
    }
};

} // namespace

TEST_F(Sequences, ASliderRunsThroughItsSlidesAndDwellsOnTheLast) {
    // One character is half a second. The last slide gets two of them, then the slider goes back
    // through 2, or straight to 1 with frontAndBack false. In the last case slide 1 returns at 2.5
    // s and the delay of 1 s puts the next step at 3.5 s, which gives the final 112.
    const std::pair<const char*, const char*> cases[] = {{"", "12332111"},
                                                         {"loop: true", "12332123"},
                                                         {"frontAndBack: false", "12331111"},
                                                         {"frontAndBack: false, loop: true", "12331233"},
                                                         {"autoPlay: true, autoPlayDelay: 1", "12332112"}};
    for (const auto& [fields, expected] : cases) {
        const auto thing = slider(fields);
        send("go");
        EXPECT_EQ(watch(8), expected) << fields;
        thing->destroy();
    }
}

TEST_F(Sequences, ASliderThatStartsAtRandomNeverStepsToABlankSlide) {
    std::string firstSteps;
    for (int i = 0; i < 30; ++i) {
        const auto thing = slider("randomStartSlide: true, switchOnTap: true");
        // A start adds a pair: the slide before the tap and the one after it. From slide 3 the
        // step must go back to 2, as there is nothing after it.
        firstSteps += " " + shown();
        tap(thing);
        firstSteps += shown();
        thing->destroy();
    }
    EXPECT_THAT(firstSteps, testing::MatchesRegex("( 12| 23| 32)*"));
    // At least one start must have been on the last slide, or the case in question was not tried.
    // If the three are equally likely, 30 starts miss it about five times in a million.
    EXPECT_THAT(firstSteps, testing::HasSubstr("32"));
}

TEST_F(Sequences, AOneSlideSliderKeepsItsSlide) {
    for (const char* fields : {"", "frontAndBack: false"}) {
        const auto thing = thingWith(
            fmt::format("ObjectSlider: {{slideName: s, slideCount: 1, startMessage: go, {}}}", fields));
        send("go");
        EXPECT_EQ(watch(4), "1111") << fields;
        thing->destroy();
    }
}

TEST_F(Sequences, ASliderAndASoundPlayerThatSendTheirOwnStartMessageStartOnce) {
    // The sound player announces its clip with the very message that starts both components. A
    // restart would show as a timeline other than that of a single start, or as further messages.
    slider("onTapMessage: go");
    placeWith("ObjectSoundPlayer: {audioActions: [effects/pop], messageToStart: go, onAudioMessages: [go]}");
    send("go");
    EXPECT_EQ(watch(4), "1233");
    EXPECT_EQ(count("go"), 2) << "the start, and the sound player's announcement";
}

TEST_F(Sequences, ASpriteSliderUsesItsPlaceholdersAtlasAndSkipsMissingPictures) {
    // The atlas ends at num-9, so the tenth slide has no picture: the slider shows no child for it
    // and the next tap leads back to 9.
    const auto thing = thingWith("ObjectSliderSprite: {slideName: num-, slideCount: 10, switchOnTap: true}",
                                 "{sprite: interface/glow}");
    std::string seen;
    for (int i = 0; i < 11; ++i) {
        // In "num-1.png" the digit is the character at index 4.
        seen += thing->childCount() == 1 ? picture(thing->child(0))[4] : '-';
        tap(thing);
    }
    EXPECT_EQ(seen, "123456789-9");
}

TEST_F(Sequences, ASlideShowWaitsOnItsFirstSlideAndThenRunsByItself) {
    // The second tap comes at 1 s, when slide 1 has long finished its clip but still waits, so "2"
    // follows. With loop it does not wait: slide 2 has already had its half second, and the tap is
    // followed by 3.
    for (const auto& [fields, expected] :
         {std::pair{"", "2333"}, {"autoPlay: true", "2311"}, {"autoPlay: true, loop: true", "3123"}}) {
        const auto show =
            placeWith(fmt::format("ObjectSlideShow: {{slideNames: [film1, film2, film3], playOnAwake: true, "
                                  "slideDelay: 0, {}}}",
                                  fields));
        runFor(0.25);
        tap(show);
        EXPECT_EQ(shown(), "1") << "a slide that is busy stays";
        runFor(0.75);
        tap(show);
        EXPECT_EQ(watch(4), expected) << fields;
        show->destroy();
    }
}

TEST_F(Sequences, ASoundPlayerAnnouncesEachClipAndPausesBetweenThem) {
    const auto player =
        placeWith("ObjectSoundPlayer: {audioActions: [effects/pop, effects/tap], startOnAwake: true, "
                  "onAudioMessages: [effects/pop, effects/tap], loop: true, pauseMin: 2, pauseMax: 2}");
    const auto source = player->get<SoundSource>();
    // Either clip may come first, so the message is compared with the clip that is actually in the
    // source.
    EXPECT_THAT(diary, ElementsAre(source->clip->name()));
    runUntil([&] { return !source->isPlaying(); });
    // 1.9 s after the end of the clip the pause of 2 s is still on; 0.15 s later it is over and
    // the other clip is announced.
    runFor(1.9);
    EXPECT_EQ(diary.size(), 1);
    runFor(0.15);
    EXPECT_THAT(diary, testing::UnorderedElementsAre("effects/pop", "effects/tap"));
}

TEST_F(Sequences, ASoundPlayerFadesOutAndComesBack) {
    const auto source =
        placeWith("ObjectSoundPlayer: {audioActions: [music/forest], startOnAwake: true, messageToStart: go, "
                  "messageToStop: stop, onFinishMessage: over}")
            ->get<SoundSource>();
    send("stop");
    // The fade takes about a second: the source still plays at 0.9 s and has stopped at 1.1 s. The
    // way back takes as long.
    runFor(0.9);
    EXPECT_TRUE(source->isPlaying());
    runFor(0.2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume, 0);
    send("go");
    runFor(1.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume, 1);
    // Being stopped by a message does not count as finishing.
    EXPECT_EQ(count("over"), 0);
}

TEST_F(Sequences, AMutedSoundPlayerStillFinishes) {
    // Set before the player is made, because that one starts on awake.
    ObjBase::mute = true;
    placeWith("ObjectSoundPlayer: {audioActions: [effects/pop], startOnAwake: true, onFinishMessage: over}");
    runFor(1);
    EXPECT_THAT(diary, ElementsAre("over"));
}
