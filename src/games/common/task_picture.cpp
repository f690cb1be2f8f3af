#include "games/common/task_picture.h"

#include "core/text/object_info.h"
#include "core/text/object_text.h"
#include "engine/animation/tween.h"

REGISTER_COMPONENT(TaskPicture);

void TaskPicture::eachFrame() {
    if (task->text == shownText)
        return;
    shownText = task->text;
    ObjBase::Delete(shown);
    const auto thing = namedThing();
    if (idle)
        idle->setActive(!thing);
    if (thing) {
        shown = thing->find("picture")->copy(object());
        shown->setActive(true); // The original may be hidden, or faded with its thing.
        ObjBase::SetAlpha(shown, 1);
        shown->setLocalPosition({});
        shown->setLocalAngle(0);
        tween(shown).scaleTo(shown->localScale()).seconds(0.35f).ease(Ease::easeOutBack);
        shown->setLocalScale(Vec3(0));
    }
}

Ref<Object> TaskPicture::namedThing() const {
    for (const Ref<ObjectInfo>& info : things->getInTree<ObjectInfo>())
        if (info->getText() == shownText || info->txt_rus == shownText) // Some games always ask in Russian.
            return info->object();
    return nullptr;
}
