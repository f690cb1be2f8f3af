/*
 * Gives the HUD's bars maximums and counts and checks what they draw: lit items, turned arrows,
 * cut covers, clips and race markers. Rows are built from two sample items or taken from ready
 * templates, and the look of a row is turned into text so that its places and states are compared
 * together. Init sets the maximum along with the count, while SetCount, AddCount and Redraw work
 * against the maximum already set.
 */
#include "core/behaviour_fixture.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/fill_image.h"
#include "flow/hud/gauges.h"
#include "flow/hud/item_bars.h"
#include "flow/hud/progress_bar_circle.h"
#include "flow/hud/race_markers.h"

using testing::ElementsAre;

namespace {

class ProgressBars : public BehaviourFixture {
protected:
    // The two samples stand 40 apart, and that distance becomes the step of the row: 0, 40, 80.
    Ref<ProgressBar> row(std::string_view component) {
        const auto children = "[{name: i-on}, {name: i-off, position: [40, 0]}]";
        return place(fmt::format("{{components: {{{}}}, children: {}}}", component, children))
            ->get<ProgressBar>();
    }

    // The bar may sit deeper in the template than its root, so the first one in the tree is taken.
    Ref<ProgressBar> ready(std::string_view name) {
        return place(fmt::format("template: bars/{}", name))->getInTree<ProgressBar>().at(0);
    }

    /// The items from left to right, as "x:on", "x:off", and "+" after a crossed one.
    static std::string look(Ref<ProgressBar> bar) {
        // The map sorts by x, which gives the order from left to right whatever the order of the
        // children. Two active items in one place would run together in the text, so a leftover
        // item shows up as a mismatch.
        std::map<float, std::string> items;
        for (const auto& item : bar->GetChilds())
            if (item->isActive() && item->name().starts_with("i-"))
                items[item->localPosition().x] +=
                    item->name().substr(2) + std::string(item->childCount(), '+');
        std::string text;
        for (const auto& [x, state] : items)
            text += fmt::format("{}{}:{}", text.empty() ? "" : " ", x, state);
        return text;
    }
};

TEST_F(ProgressBars, ARowIsAlignedAndSwitchedByTheCount) {
    // LEFT starts at 0 and lights from the left, while RIGHT lights from the right. Without an
    // align the row is centred, so three items start at -40. A count of 1.5 lights one item only,
    // and the inverted scale lights the remaining 3 - 2 = 1.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"ProgressBar: {align: LEFT}", 2, "0:on 40:on 80:off"},
        {"ProgressBar: {align: RIGHT}", 2, "0:off 40:on 80:on"},
        {"ProgressBar: {}", 1.5, "-40:on 0:off 40:off"},
        {"ProgressBar: {invertedScale: true}", 2, "-40:off 0:off 40:on"},
    };
    for (const auto& [component, count, expected] : cases) {
        const auto bar = row(component);
        bar->Init(3, count);
        EXPECT_EQ(look(bar), expected) << component;
    }
    const auto timer = row("ProgressTimer: {align: LEFT}");
    // The timer sets its four items 10 apart, where the bar keeps the samples' 40.
    timer->Init(4, 1);
    EXPECT_EQ(look(timer), "0:on 10:off 20:off 30:off");
}

TEST_F(ProgressBars, ACrossedItemKeepsItsLookUntilAResetOrANewMaximum) {
    const auto bar = row("ProgressBar: {align: LEFT, maxCount: 3}");
    // Crossing item 1 twice adds one cross only, and 5 and -1 lie outside the three items and are
    // ignored.
    for (const int n : {1, 1, 5, -1})
        bar->SetCross(n);
    // A full count lights the others but not the crossed item, which stays off until Reset.
    bar->SetCount(3);
    EXPECT_EQ(look(bar), "0:on 40:off+ 80:on");
    bar->Reset();
    EXPECT_EQ(look(bar), "0:off 40:off 80:off");
    bar->SetCross(0);
    // The new maximum clears the cross on item 0, so a count of 1 can light it again.
    bar->Init(2, 1);
    EXPECT_EQ(look(bar), "0:on 40:off");
}

TEST_F(ProgressBars, ACountUpIsEvenAndEndsOnTheWholeSum) {
    const auto bar = row("ProgressBar: {}");
    bar->AddCount();
    EXPECT_EQ(bar->GetCount(), 1);
    // Ten over 2 s is five a second: 1 + 5 = 6 halfway, then exactly 11 with no rounding left
    // over. A time of 0 applies the whole change by the next frame, and the amount may be
    // negative.
    bar->AddCount(10, 2);
    runFor(1);
    EXPECT_NEAR(bar->GetCount(), 6, 0.01);
    runFor(1.1);
    EXPECT_EQ(bar->GetCount(), 11);
    bar->AddCount(-4, 0);
    runFrames();
    EXPECT_EQ(bar->GetCount(), 7);
}

TEST_F(ProgressBars, GaugesShowTheShareOfTheMaximum) {
    const auto threeQuarters = [this](std::string_view name, std::string_view part) {
        const auto bar = ready(name);
        // The maximum is still unset here, so the share must not spoil the later 6 / 8 = 0.75.
        bar->SetCount(1); // Before there is a maximum to divide by.
        bar->Init(8, 6);
        runFor(0.5);
        return bar->object().find(part);
    };
    EXPECT_NEAR(threeQuarters("dial", "arrow")->localAngle(), 300, 0.01);
    EXPECT_NEAR(threeQuarters("slider", "icon")->localPosition().x, 90, 0.01);
    EXPECT_THAT(threeQuarters("growing", "icon")->localScale(), isNear(Vec3(1.1f * 0.75f)));
    // The marker runs over 97% of a 384 wide track that starts at -192, so it stands near -192 +
    // 279.4 = 87.4.
    EXPECT_NEAR(threeQuarters("progress", "marker")->localPosition().x, -192 + 384 * 0.97 * 0.75, 1.5);
}

TEST_F(ProgressBars, TheCircleCutsItsCoverAndWritesItsLabel) {
    const auto bar = place(R"(
        components: {ProgressBarCircle: {}}
        children: [{name: circle, sprite: interface/gauge-fill}, {name: txt, text: ""}])")
                         ->get<ProgressBarCircle>();
    const auto cover = bar->object().child(0)->get<MeshRenderer>();
    bar->Init(10, 0, "0:00");
    // A count of zero still leaves a small cutoff and not 0.
    EXPECT_FLOAT_EQ(cover->cutoff(), 0.02f);
    // One object for each character of the label, the colon included.
    EXPECT_EQ(bar->object().find("text-data")->childCount(), 4);
    bar->Redraw(7.5f, true);
    // With true the bar shows what is left: 10 - 7.5 = 2.5, rounded to an even 2, and 2 / 10 =
    // 0.2.
    EXPECT_FLOAT_EQ(cover->cutoff(), 0.2f);
}

TEST_F(ProgressBars, TheCircleCanUncoverItsRingAsAWedge) {
    // As in the HUD, the count comes before the cover has a picture to cut.
    const auto bar = build(R"(
        components: {ProgressBarCircle: {circleProgress: circle}}
        children: [{name: circle, sprite: interface/gauge-fill, components: {FillImage: {fillAmount: 0}}}])",
                           level)
                         ->get<ProgressBarCircle>();
    bar->Init(4, 1, "");
    runFrames();
    const auto cover = bar->circleProgress;
    // A reference, so the later checks see the mesh as Redraw rebuilds it, while the bounds below
    // are kept as a copy of the earlier state.
    const auto& wedge = cover->object().get<MeshFilter>()->mesh;
    EXPECT_FLOAT_EQ(cover->fillAmount, 0.75f);
    EXPECT_EQ(wedge.triangles.size(), 3 * 4u) << "from the top round to the left, by three corners";
    const Mesh::Bounds whole = wedge.bounds();
    bar->Redraw(1.5f, true);
    EXPECT_FLOAT_EQ(cover->fillAmount, 0.5f) << "2.5 of 4 left, rounded to an even 2";
    // Three quarters still reach all four sides, so the earlier bounds are those of the full
    // square. Half a turn from the top leaves the right half: half the width, with the centre a
    // quarter of the width further right.
    EXPECT_THAT(wedge.bounds().size, isNear(whole.size * Vec3(0.5f, 1, 1))) << "the right half";
    EXPECT_THAT(wedge.bounds().centre, isNear(whole.centre + Vec3(whole.size.x / 4, 0, 0)));
}

TEST_F(ProgressBars, TheScenesOwnItemsAreLitAndOutliveANewMaximum) {
    const auto alphas = [](Ref<ProgressBar> bar) {
        std::vector<float> found;
        for (const auto& item : bar->GetChilds())
            found.push_back(ObjBase::GetAlpha(item));
        return found;
    };
    const auto set = ready("set");
    const auto stages = ready("stages");
    // The scene has three items, and a maximum of 5 neither adds to them nor replaces them.
    set->Init(5, 2);
    stages->Init(5, 1);
    stages->SetCount(2);
    runFor(0.5);
    EXPECT_THAT(alphas(set), ElementsAre(1, 1, 0.35f));
    // Here only the item of the current count is lit, not those before it: going from 1 to 2 dims
    // the first and puts its scale back to 1.
    EXPECT_THAT(alphas(stages), ElementsAre(0.45f, 1, 0.45f));
    EXPECT_EQ(stages->object().child(0)->localScale().x, 1);
    EXPECT_NEAR(stages->object().child(1)->localScale().x, 0.9, 0.01);
}

TEST_F(ProgressBars, AnimatedItemsAreLitByTheNamesOfWhatIsAdded) {
    const auto bar = place(R"(
        components: {ProgressBarAssembled: {}}
        children:
          - {name: apple, components: {Animator: {triggers: {"on": effects/dizzy, "off": cards/beckon}}}}
          - {name: pear, components: {Animator: {triggers: {"on": effects/dizzy, "off": cards/beckon}}}}
          - {name: apple, components: {Animator: {triggers: {"on": effects/dizzy, "off": cards/beckon}}}})")
                         ->get<ProgressBarAssembled>();
    const auto clips = [&] {
        std::vector<std::string> names;
        for (const auto& item : bar->GetChilds()) {
            const auto player = item->get<ClipPlayer>();
            // An item without a player or a clip yields an empty name, so it fails the comparison
            // instead of crashing the test.
            names.push_back(player && player->playingClip() ? player->playingClip()->name() : "");
        }
        return names;
    };
    runFrames();
    EXPECT_THAT(clips(), ElementsAre("cards/beckon", "cards/beckon", "cards/beckon"));
    // One added apple lights both items of that name. The null after it and the count of 2 light
    // nothing, so the pear keeps its off clip.
    bar->Add(build("name: apple"));
    bar->Add(nullptr);
    bar->SetCount(2);
    runFrames();
    EXPECT_THAT(clips(), ElementsAre("effects/dizzy", "cards/beckon", "effects/dizzy"));
    EXPECT_EQ(ObjBase::GetAlpha(bar->object().child(1)), 1) << "the count does not fade them";
}

TEST_F(ProgressBars, TheCollectorStacksCopiesAndTakesAMissingObjectAndAShortCrossList) {
    const auto bar = ready("collector");
    const auto cone = place("{name: cone, sprite: props/cone, color: '#ffffff00'}");
    // Crosses are set at 0 and at 4 around four adds, one of them without an object; the count
    // ends at 3 with two copies of the cone.
    bar->SetCross(0);
    bar->AddCount(cone);
    bar->AddCount();
    bar->AddCount(cone);
    bar->SetCross(4);
    bar->AddCount(cone);
    EXPECT_EQ(bar->GetCount(), 3);
    const auto copies = bar->findWithNameDeepSet("cone");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_THAT(copies[1]->localPosition(), isNear({0, 22, -0.1}));
    // The cone itself is fully transparent, so the copy must be given its own alpha to be seen.
    EXPECT_EQ(ObjBase::GetAlpha(copies[1]), 1);
}

TEST_F(ProgressBars, TaggedObjectsAppearInTheOrderOfTheirNumbers) {
    const auto things = Object::create("things", level);
    // Created from 10 down to 1, so the order of creation is the reverse of the numbers. Sorting
    // the names as text would fail too, as it puts thing-10 before thing-2.
    for (int n = 10; n >= 1; --n)
        Object::create(fmt::format("thing-{}", n), things)->setTag("ITEM");
    const auto bar = placeWith("ProgressBarTags: {maxCount: 2}")->get<ProgressBar>();
    bar->Init(5, 0);
    bar->SetCross(0);
    bar->SetCount(3);
    // Four things are shown, for one cross and a count of 3.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(things->find(fmt::format("thing-{}", n))->isActive(), n <= 4) << n;
}

TEST_F(ProgressBars, RaceMarkersRunAcrossAndTheLeaderIsLarge) {
    const auto race = place(R"(
        components: {ProgressFishki: {}}
        children: [{name: m-1, position: [-300, 0]}, {name: m-2}, {name: m-3}])");
    // The first marker's start at -300 sets a track from -300 to 300: 80 gives -300 + 600 * 0.8 =
    // 180. The fourth value has no marker, so 99 must not take the lead from 80.
    race->get<ProgressFishki>()->SetValues({50, 80, 20, 99});
    const Vec2 placesAndScales[] = {{0, 0.5}, {180, 1}, {-180, 0.5}};
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(Vec2(race->child(i)->position().x, race->child(i)->localScale().x),
                    isNear2(placesAndScales[i]));
}

} // namespace
