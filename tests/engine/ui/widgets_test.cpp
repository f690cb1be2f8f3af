/*
 * Builds widgets from YAML on a canvas, feeds a headless machine with mouse, finger and key
 * events, and checks geometry, pixels and control state. The helpers send their events and then
 * run a few frames, so the effects can be checked when they return. Widget positions count from
 * the middle of the screen, while pointer positions count from a corner of it.
 */
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_input.h"
#include "support/stage.h"

namespace {

/// Writes down what happens to it.
class DragProbe : public Control {
public:
    COMPONENT(DragProbe, Control)
    std::vector<std::string> events;

protected:
    bool takesDrags() const override { return true; }
    void whenClicked(Vec2) override { events.emplace_back("click"); }
    void whenDragBegins(Vec2 at) override { events.push_back(fmt::format("begin {}", at.y)); }
    void whenDragged(Vec2 at) override { events.push_back(fmt::format("drag {}", at.y)); }
    void whenDragEnds(Vec2 at) override { events.push_back(fmt::format("end {}", at.y)); }
};
REGISTER_COMPONENT(DragProbe);

class Widgets : public testing::Test {
protected:
    static constexpr float middleX = 512, middleY = 384;

    // The members below are set first, so the canvas already exists when the screen gets its size
    // here.
    Widgets() {
        machine.resize(1024, 768);
        build("{name: camera, tag: MainCamera, position: [0, 0, -500], components: {Camera: {}}}");
        build("{name: events, components: {EventSystem: {}}}");
    }

    Ref<Object> add(std::string_view yaml) {
        const Ref<Object> widget = build(yaml, canvas);
        runFrames(2);
        return widget;
    }

    void click(Vec2 from = {middleX, middleY}, std::optional<Vec2> to = {}) {
        machine.pressMouse(from);
        machine.releaseMouse(to.value_or(from));
        runFrames(3);
    }

    void type(std::string text) {
        machine.type(std::move(text));
        runFrames();
    }

    void key(Key pressed) {
        machine.pressKey(pressed);
        machine.releaseKey(pressed);
        runFrames(2);
    }

    static Mesh::Bounds boundsOf(Ref<Object> widget) { return widget->get<MeshFilter>()->mesh.bounds(); }

    Headless& machine = Headless::get();
    Ref<Object> canvas = build("{name: canvas, components: {Canvas: {}}}");
};

TEST_F(Widgets, KeepToTheirAnchorsOnEveryScreen) {
    const auto corner = add("{name: a, position: [-50, -20], components: {WidgetRect: {anchor: [1, 1]}}}");
    const auto band =
        add("{name: b, components: {WidgetRect: {size: [-24, 80], stretch: [1, 0]}, ImageWidget: {}}}");
    const Ref<Object> twin = corner->copy(canvas);

    // The view stays 768 units high, so this screen is 1792 by 768 units and its upper right
    // corner lies at (896, 384). The band stretches over the full width less 24.
    machine.resize(3584, 1536);
    runFrames();
    EXPECT_THAT(corner->position(), isNear({896 - 50, 384 - 20, 0}));
    EXPECT_THAT(twin->position(), isNear(corner->position()));
    EXPECT_THAT(boundsOf(band).size, isNear({1792 - 24, 80, 0}));

    machine.resize(512, 768); // The canvas shrinks to half.
    runFrames();
    EXPECT_THAT(corner->position(), isNear({256 - 25, 384 - 10, 0}));
}

TEST_F(Widgets, TextWrapsAtWordsAndIsDrawnInItsColour) {
    const auto note = add(R"({name: note, color: "#ff0000", components: {
        WidgetRect: {size: [200, 0]}, TextWidget: {text: Ёжик в тумане, fontSize: 40, align: left}}})");
    const Ref<TextWidget> text = note->get<TextWidget>();
    // The last line holds one word and starts at the left edge, -200 / 2 = -100; its width then
    // gives the end.
    EXPECT_THAT(text->endOfText(), isNear2({-100 + text->widthOf("тумане"), -27}));

    const Image picture = Renderer::snapshot();
    EXPECT_GT(std::ranges::count(picture.pixels(), Pixel{255, 0, 0, 255}), 500);

    // A single word of 40 letters has no gap to wrap at, but must still keep within the width.
    text->setText(std::string(40, 'W'));
    EXPECT_LE(boundsOf(note).size.x, 200);
}

TEST_F(Widgets, ASlicedImageKeepsItsCornersAndARawOneItsShape) {
    const auto panel = add(R"({name: panel, components: {MeshFilter: {mesh: [0, 0, 100, 100]},
        WidgetRect: {size: [400, 200]}, ImageWidget: {border: 20}}})");
    const Mesh& slices = panel->get<MeshFilter>()->mesh;
    // Vertex 5 is the inner corner of the lower left slice: (-400 / 2 + 20, -200 / 2 + 20). The
    // border takes 20 of the mesh's 100 units, hence 0.2 in texture coordinates.
    EXPECT_THAT(slices.vertices.at(5), isNear({-180, -80, 0}));
    EXPECT_THAT(slices.uvs.at(5), isNear2({0.2f, 0.2f}));

    const auto photo = add("{name: photo, components: {WidgetRect: {size: [400, 200]}, RawImage: {}}}");
    EXPECT_THAT(boundsOf(photo).size, isNear({0, 0, 0}));
    photo->get<RawImage>()->setTexture(Texture::fromImage(Image(8, 8)));
    // A square picture in 400 by 200 is held to the shorter side, 200.
    EXPECT_THAT(boundsOf(photo).size, isNear({200, 200, 0}));
}

TEST_F(Widgets, AClickCountsOnceAndOnlyWhereTheControlIsInReach) {
    // With a second event system, a click handled twice would switch the toggle on and off again.
    build("{name: more-events, components: {EventSystem: {}}}");
    const auto box = add("{name: box, components: {WidgetRect: {size: [100, 100]}, Toggle: {}}}");
    int clicks = 0;
    box->get<Toggle>()->onClick.listen(Action::unowned([&] { ++clicks; }));
    click();
    EXPECT_TRUE(box->get<Toggle>()->isOn);

    // Released 80 from the middle, beyond the box's half width of 50, so it is no click.
    click({middleX, middleY}, Vec2(middleX + 80, middleY));
    // Each cover lies 5 nearer to the camera than the box and must take the click from it.
    for (const char* cover : {"BoxCollider: {size: [900, 900, 1]}",
                              "WidgetRect: {stretch: [1, 1]}, ImageWidget: {blocksPointer: true}"}) {
        const auto shade =
            add(fmt::format("{{name: shade, position: [0, 0, -5], components: {{{}}}}}", cover));
        click();
        shade->destroy();
    }
    Time::hold(true);
    click();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(box->localScale(), isNear({1, 1, 1}));
}

TEST_F(Widgets, ADragFollowsItsFingerOutOfTheControlAndIsNoClick) {
    const auto probe = add("{name: wheel, components: {WidgetRect: {size: [100, 100]}, DragProbe: {}}}");
    machine.pressFinger({middleX, 400});
    // A move of 2 leaves no entry of its own; the recorded drag begins where the finger landed.
    machine.moveFinger({middleX, 402});
    runFrames(2);
    // A second finger on the same control must not disturb the drag of the first.
    machine.pressFinger({middleX, middleY}, 1);
    machine.moveFinger({middleX, 600});
    runFrames();
    machine.liftFinger({middleX, 600});
    runFrames();
    EXPECT_THAT(probe->get<DragProbe>()->events, testing::ElementsAre("begin 400", "drag 600", "end 600"));
}

TEST_F(Widgets, AnInputTakesTheKeyboardWhileItHasTheFocus) {
    const auto addInput = [&](int y, bool password) {
        return add(fmt::format(R"({{name: input, position: [0, {}],
            components: {{WidgetRect: {{size: [300, 80]}}, TextInput: {{label: line, password: {}, maxLength: 4}}}},
            children: [{{name: line, components: {{TextWidget: {{}}}}}}]}})",
                               y, password))
            ->get<TextInput>();
    };
    const auto name = addInput(0, false), secret = addInput(-100, true);

    click();
    // Four letters fill the field and the exclamation mark is refused; the backspace then takes
    // the к, and и fills its place. The limit counts letters, as each of these takes two bytes in
    // UTF-8.
    type("ёжик!\bи");
    EXPECT_EQ(name->text, "ёжии");

    key(Key::tab);
    type("яд");
    EXPECT_EQ(secret->text, "яд");
    EXPECT_EQ(secret->label->text, "••");

    // Hiding the focused field must also end the typing.
    secret->object().setActive(false);
    EXPECT_FALSE(machine.typing);
    click();
    click({5, 5});
    EXPECT_FALSE(name->isFocused());
}

} // namespace
