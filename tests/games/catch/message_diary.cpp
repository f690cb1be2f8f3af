/*
 * Registers the diary as a scene component and finds it by name.
 */
#include "games/catch/message_diary.h"

#include "engine/scene/scene.h"

REGISTER_COMPONENT(MessageDiary);

MessageDiary& messageDiary() {
    return *Scene::findByName("diary")->get<MessageDiary>();
}
