#include "games/common/task_picture.h"

#include "../../behaviours/behaviour_fixture.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/text/object_text.h"

using TaskPictures = BehaviourFixture;

TEST_F(TaskPictures, ShowTheNamedThingsPictureAndTheIdleOneWhileNoneIsNamed) {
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
        return shown->childCount() == 1 ? shown->child(0)->get<SpriteTextureMap2D>()->getPictureName() : "";
    };
    EXPECT_EQ(pictureShown(), "");
    EXPECT_TRUE(letter->isActive());
    for (const auto& [name, frame] : {std::pair{"Сове", "white"}, std::pair{"Лягушке", "glow"}}) {
        task->setTextAll(name);
        EXPECT_THAT(pictureShown(), testing::HasSubstr(frame)) << name;
        EXPECT_TRUE(shown->child(0)->isActive()) << "though its original is hidden";
        EXPECT_FALSE(letter->isActive());
    }
    task->setTextAll("---");
    EXPECT_EQ(pictureShown(), "");
    EXPECT_TRUE(letter->isActive());
}
