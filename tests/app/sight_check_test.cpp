/*
 * Lays pictures, texts and a card's effects over one another at known places, lets SightCheck look
 * after each frame and then counts the lines it has logged. The checker and the hand live in an
 * inner block, so that anything the checker logs at its end is captured before the log is read.
 * The hand is made after the checker and so goes first, which keeps its afterFrame call from
 * reaching a checker that no longer exists.
 */
#include "flow/public.h"
#include "games/bare_level.h"
#include "players/sight.h"

namespace {

// At 1024 by 768 the screen runs from -512 to 512 across; an apple is about 80 units wide, a
// hazelnut about 60.
constexpr const char* field = R"(
  - {name: ITEMS, children: [{name: nut, tag: ITEM, sprite: props/hazelnut, position: [0, 300]}]}
  - {name: button-a, sprite: interface/button-blank, position: [-300, -200, -300], components: {BoxCollider: }}
  - {name: button-b, sprite: interface/button-blank, position: [300, -200, -300], components: {BoxCollider: }}
  - {name: button-c, sprite: interface/button-blank, position: [0, -200, -300], components: {BoxCollider: }}
  - {name: under-a-control, tag: ITEM, sprite: props/apple, position: [-300, -200]}
  - {name: there-a-moment, tag: ITEM, sprite: props/apple, position: [300, -200]}
  - {name: a-quarter-under, tag: ITEM, sprite: props/apple, position: [0, -133]}
  - {name: faint, tag: ITEM, sprite: props/apple, position: [-300, -250], color: "#ffffff50"}
  - {name: fainter-still, tag: ITEM, sprite: props/apple, position: [-250, -200], color: "#ffffff30"}
  - {name: a-bird, tag: ITEM, sprite: props/apple, position: [-300, -190], components: {MayPassUnder: }}
  - {name: at-the-edge, sprite: props/apple, position: [-540, 0], components: {TouchObject: , BoxCollider: }}
  - {name: way-ahead, components: {MayPassUnder: {edgeOnly: true}}, children: [
      {name: next-cloud, tag: TARGET, sprite: props/apple, position: [540, 0]},
      {name: under-the-pause, tag: TARGET, sprite: props/hazelnut, position: [438, 310]}]}
  - {name: mostly-in-view, tag: ITEM, sprite: props/apple, position: [-480, -50]}
  - {name: leaving, tag: ITEM, sprite: props/apple, position: [-500, 150]}
  - {name: a-crumb, tag: ITEM, sprite: props/hazelnut, position: [-100, 100], scale: 0.5}
  - {name: a-far-rock, tag: OBSTACLE, sprite: props/hazelnut, position: [100, 100], scale: 0.5}
  - {name: a-hero-in-front, sprite: props/apple, position: [200, 0, -10], components: {ClipPlayer: }, children: [{name: rig}]}
  - {name: a-thing-behind, tag: ITEM, sprite: props/apple, position: [220, 0]}
  - {name: behind-a-prop, tag: ITEM, sprite: props/apple, position: [-100, -20]}
  - {name: a-prop, sprite: props/hazelnut, position: [-100, -20, -5]}
  - name: boat
    position: [100, -300]
    children: [{name: rider, tag: TARGET, sprite: props/apple}, {name: side, sprite: props/hazelnut, position: [0, 0, -1]}]
  - {name: stepping-stone, tag: TARGET, sprite: props/apple, position: [400, -100]}
  - {name: stander, sprite: props/apple, position: [400, -40, -1], scale: 1.5, components: {ClipPlayer: }, children: [{name: rig}]}
  - {name: in-hiding, tag: ITEM, sprite: props/apple, position: [-150, 40]}
  - {name: hideout, sprite: props/hazelnut, position: [-150, 40, -1], components: {Hideout: }}
  - {name: passing-stone, tag: OBSTACLE, sprite: props/apple, position: [0, 40]}
  - {name: runner, sprite: props/apple, position: [0, 40, -1], components: {ClipPlayer: }, children: [{name: rig}]}
  - {name: under-a-flat-leaf, tag: ITEM, sprite: props/apple, position: [-400, 200]}
  - {name: flat-leaf, sprite: props/apple, position: [-400, 200, -5], scale: [1, 1, 0]}
  - {name: hinted, tag: ITEM, sprite: props/apple, position: [300, 250]}
  - {name: hand, sprite: interface/hand, position: [300, 250, -5]}
  - name: bubble
    position: [-200, 200]
    children:
      - {name: picture, sprite: props/apple, position: [-40, 0, -2]}
      - {name: txt-line, position: [0, 0, -1], text: {all: "ABC", size: 40, valign: MIDDLE}}
  - {name: txt-dots, position: [0, 200], text: {all: "...", size: 40}}
  - {name: txt-count, position: [200, 200], text: {all: "12", size: 40}}
  - name: counter
    position: [200, -320]
    children:
      - {name: clock, sprite: props/hazelnut, position: [-50, 0]}
      - {name: txt-count, text: {all: "12", size: 40, valign: MIDDLE}}
  )";

// Worked from the widths above: at-the-edge spans -580 to -500, so 12 of its 80 units show and it
// is reported, while mostly-in-view spans -520 to -440 and loses just 8. a-crumb is 60 * 0.5 = 30
// units across, under the 50 a finger needs; a-far-rock is as small, but its tag is OBSTACLE. Of
// the faint apples, 0x50 of 0xff is 31 percent opaque and counts, 0x30 is 19 percent and does not.
// A smaller z lies nearer to the eye.
TEST(SightCheck, FindsWhatStaysHiddenSmallOrBareForLongerThanABlink) {
    startBareLevel("GameHiddenObject", "", field)->object().setName("bare");
    const auto moment = Scene::findByName("there-a-moment");
    const auto leaving = Scene::findByName("leaving");
    const auto passing = Scene::findByName("passing-stone");
    const LogCapture log;
    {
        // The name given here heads the findings, so the search below begins with "bare: ".
        SightCheck sight("bare");
        Hand hand;
        hand.afterFrame = [&] {
            sight.look(hand.frameSeconds);
            // Steps are scaled by the frame's time, so the speed does not hang on the frame rate.
            // The right side starts at -460 and is past the edge at -512 after 0.52 s.
            leaving->setPosition(leaving->position() - Vec3(100 * hand.frameSeconds, 0, 0));
            // At 200 units a second the stone needs 0.4 s to come clear of a runner of its own
            // width, and must still go unreported.
            passing->setPosition(passing->position() + Vec3(200 * hand.frameSeconds, 0, 0));
        };
        // Ends 0.05 s before a blink is over, so the apple moved next was hidden too briefly to
        // count. The second that follows brings the total to the 1.2 s in the findings, which puts
        // blink near 0.25 s.
        hand.wait(SightCheck::blink - 0.05f);
        moment->setPosition({300, 100, 0});
        hand.wait(1);
    }
    const std::vector<std::pair<std::string, std::string_view>> found{
        {"under-a-control", "is 100% hidden by button-a for 1.2 s, once"},
        {"a-quarter-under", "hidden by button-c"},
        {"faint", "hidden by button-a"}, // A third opaque still counts.
        {"at-the-edge", "hidden by the screen's edge for 1.2 s, once"},
        {"way-ahead/under-the-pause", "hidden by button-pause"},
        {"a-crumb", "units across, where a finger needs 50"},
        {"behind-a-prop", "hidden by a-prop"},
        {"under-a-flat-leaf", "hidden by flat-leaf"}, // A picture need not have depth to hide.
        {"a-thing-behind", "hidden by a-hero-in-front"},
        {"bubble/txt-line", "hidden by bubble/picture"},
        {"txt-dots", "shows only \"...\""},
        {"txt-count", "shows only \"12\""},
    };
    // Name and reason must stand in one line. The name follows "bare: " directly, so txt-count
    // does not match counter/txt-count, and the space after it keeps a name from matching a longer
    // one.
    const auto findings = [&](const std::string& what, std::string_view how) {
        return std::ranges::count_if(log.lines, [&](const std::string& line) {
            return line.find("bare: " + what + " ") != std::string::npos &&
                   line.find(how) != std::string::npos;
        });
    };
    // One line is expected for a whole spell of hiding, not one for each frame looked at. The
    // names in the loop after this are searched for anywhere in the log, so a reported object
    // whose name merely contains "nut" would fail it.
    for (const auto& [what, how] : found)
        EXPECT_EQ(findings(what, how), 1) << what;
    // What is gone, only passing, left to pass, far enough in, or only kept clear of; what a
    // picture beside a number explains; and what lies under its boat, its rider, a stone that
    // crosses behind, a hideout or a hint.
    for (const char* unseen : {"there-a-moment", "a-bird", "next-cloud", "mostly-in-view", "leaving", "nut",
                               "fainter-still", "a-far-rock", "counter/txt-count", "boat/rider",
                               "stepping-stone", "passing-stone", "in-hiding", "hinted"})
        EXPECT_EQ(log.count(unseen), 0) << unseen;
}

// A piece that the child holds above another, as in a puzzle, lies there by the child's choice.
class HeldPiece : public testing::TestWithParam<bool> {};

// Both pieces are about 80 across and their centres lie 20 apart sideways, so some 60 units of the
// lower one's width are under the held one.
TEST_P(HeldPiece, LiesOverWhatItIsHeldOverByTheChildsChoice) {
    const bool isHeld = GetParam();
    startBareLevel("GameHiddenObject", "", R"(
  - {name: ITEMS, children: [{name: nut, tag: ITEM, sprite: props/hazelnut, position: [0, 300]}]}
  - {name: below, tag: ITEM, sprite: props/apple, position: [0, 0]}
  - {name: held, tag: ITEM, sprite: props/apple, position: [20, 10, -5]})")
        ->object()
        .setName("bare");
    const LogCapture log;
    {
        SightCheck sight("bare");
        Hand hand;
        hand.afterFrame = [&] { sight.look(hand.frameSeconds); };
        // Nothing lifts the finger before the wait ends, so the piece stays held for the whole
        // second.
        if (isHeld)
            hand.press({60, 30}); // Beside the held piece's picture, off the one below.
        hand.wait(1);
    }
    // The run without a press proves that this overlap is enough to be reported; without it, a
    // checker that found nothing would pass too.
    EXPECT_EQ(log.count("bare: below is "), isHeld ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(SightCheck, HeldPiece, testing::Bool());

// Two like effects are set on the card: in-front, with z at -1, lies over the title, and
// behind-the-panel, with z at 1, lies at the height of txt-note but farther from the eye. Just the
// first may be reported.
TEST(SightCheck, FindsAnEffectInFrontOfACardOverItsText) {
    addResource(Resources::Kind::objectTemplate, "MENU-NOTE", R"(
name: MENU-NOTE
template: cards/card
components: {Menu: {ignoreFreeze: true, moveTime: 0.1}}
overrides:
  txt-title: {components: {ObjectText: {text: NOTE, textRus: ЗАМЕТКА}}}
  CONTENT:
    children:
      - {name: txt-note, template: cards/story-text, position: [0, -150], components: {ObjectText: {textRus: Привет}}}
      - name: in-front
        position: [0, 304, -1]
        components: {Burst: {playOnStart: true, sprays: [{sample: bit, life: [1, 1]}]}}
        children: [{name: bit, sprite: effects/sparkle, active: false}]
      - name: behind-the-panel
        position: [0, -150, 1]
        components: {Burst: {playOnStart: true, sprays: [{sample: bit, life: [1, 1]}]}}
        children: [{name: bit, sprite: effects/sparkle, active: false}])");
    ObjBase::initROOT();
    PUBLIC::OpenMenu("MENU-NOTE");
    const LogCapture log;
    {
        SightCheck sight("card");
        Hand hand;
        hand.afterFrame = [&] { sight.look(hand.frameSeconds); };
        // Leaves room for the card's 0.1 s of movement and the full life of a spray, fixed at one
        // second by [1, 1], from which the 1.0 s below comes.
        hand.wait(1.5f);
    }
    EXPECT_EQ(log.count("card: MENU-NOTE/CONTENT/ribbon/txt-title is "), 1);
    EXPECT_EQ(log.count("covered by the effect in-front for 1.0 s"), 1);
    EXPECT_EQ(log.count("txt-note"), 0);
}

} // namespace
