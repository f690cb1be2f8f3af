/*
 * Checks the picture that goes with the word in a task's text. The component compares the text
 * with the names of the things and shows a copy of the matching thing's picture under itself. When
 * none matches, the idle object is shown and the text is hidden. The tests set the text, let some
 * time pass and look at the component's children.
 */
#include "games/common/task_picture.h"

#include "core/behaviour_fixture.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/text/object_text.h"
#include "engine/render/picture.h"

using TaskPictures = BehaviourFixture;

TEST_F(TaskPictures, ShowTheNamedThingsPictureAndTheIdleOneInPlaceOfTheTextWhileNoneIsNamed) {
    place(R"(
children:
  - name: things
    children:
      - {name: frog, components: {ObjectInfo: {txt_rus: Лягушке}}, children: [{name: picture, sprite: interface/glow, active: false}]}
      - {name: owl, components: {ObjectInfo: {txt_rus: Сове}}, children: [{name: picture, sprite: interface/white, active: false}]}
  - {name: task, text: "---"}
  - {name: letter, sprite: interface/glow}
  - {name: shown, components: {TaskPicture: {task: task, things: things, idle: letter}}})");
    const auto task = level->find("task")->get<ObjectText>();
    const auto shown = level->find("shown");
    const auto letter = level->find("letter");
    const auto pictureShown = [&] {
        runFor(0.5);
        // With no child, or more than one, the answer is an empty name, so a picture left over
        // from the last word would fail the checks too.
        return shown->childCount() == 1 ? shown->child(0)->get<SpriteTextureMap2D>()->getPictureName() : "";
    };
    const auto expectIdle = [&](bool idle) {
        EXPECT_EQ(letter->isActive(), idle);
        EXPECT_EQ(task->object().isActive(), !idle) << "the dashes are no word to a child";
    };
    EXPECT_EQ(pictureShown(), "");
    expectIdle(true);
    // The names are those in txt_rus, not the objects' own, and the two sprites differ so that a
    // mix-up is seen.
    for (const auto& [name, frame] : {std::pair{"Сове", "white"}, std::pair{"Лягушке", "glow"}}) {
        task->setTextAll(name);
        EXPECT_THAT(pictureShown(), testing::HasSubstr(frame)) << name;
        EXPECT_TRUE(shown->child(0)->isActive()) << "though its original is hidden";
        expectIdle(false);
    }
    task->setTextAll("---");
    EXPECT_EQ(pictureShown(), "");
    expectIdle(true);
    // The text itself does not change here, so hiding it once at a change of text would not be
    // enough.
    task->object().setActive(true); // As a game does that writes the same dashes again.
    runFor(0.1);
    expectIdle(true);
}

TEST_F(TaskPictures, FitThePictureIntoTheirRoomAroundThemWhateverItsSizeAndPlaceInTheScene) {
    // The tall picture has unequal scales and a body off its centre, and the tiny one has to be
    // enlarged. The room is in the component's own units: at a scale of 2, 60 by 40 becomes 120 by
    // 80 in the scene.
    place(R"(
children:
  - name: things
    children:
      - name: tall
        components: {ObjectInfo: {txt_rus: высокий}}
        children: [{name: picture, scale: [3, 6], children: [{name: body, sprite: interface/white, position: [20, -30]}]}]
      - name: tiny
        components: {ObjectInfo: {txt_rus: крошка}}
        children: [{name: picture, scale: 0.1, children: [{name: body, sprite: interface/white}]}]
  - {name: task, text: ""}
  - {name: shown, position: [200, 100], scale: 2, components: {TaskPicture: {task: task, things: things, room: [60, 40]}}})");
    const auto task = level->find("task")->get<ObjectText>();
    for (const char* name : {"высокий", "крошка"}) {
        task->setTextAll(name);
        runFor(0.5);
        const auto box = shownBox(*level->find("shown"));
        // Without a picture there is no box to measure, and the checks below would read nothing.
        ASSERT_TRUE(box) << name;
        EXPECT_NEAR(box->centre().x, 200, 0.5f) << name;
        EXPECT_NEAR(box->centre().y, 100, 0.5f) << name;
        EXPECT_LE(box->width, 120.5f) << name;
        EXPECT_LE(box->height, 80.5f) << name;
        // One side has to reach the edge of the room. Together with the two limits above this
        // rules out a picture that is merely small enough.
        EXPECT_GT(std::max(box->width / 120, box->height / 80), 0.99f) << name << " fills the room one way";
    }
}
