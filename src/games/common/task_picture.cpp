#include "games/common/task_picture.h"

#include "core/text/object_info.h"
#include "core/text/object_text.h"
#include "engine/animation/tween.h"
#include "engine/render/picture.h"

#include <algorithm>

REGISTER_COMPONENT(TaskPicture);

void TaskPicture::eachFrame() {
    if (task->text != shownText) {
        shownText = task->text;
        ObjBase::Delete(shown);
        const auto thing = namedThing();
        naming = static_cast<bool>(thing);
        if (thing)
            show(*thing);
    }
    // Each frame, since a game may switch its text on whenever it writes it.
    if (idle) {
        idle->setActive(!naming);
        task->object().setActive(naming);
    }
}

Ref<Object> TaskPicture::namedThing() const {
    for (const Ref<ObjectInfo>& info : things->getInTree<ObjectInfo>())
        if (info->getText() == shownText || info->txt_rus == shownText) // Some games always ask in Russian.
            return info->object();
    return nullptr;
}

void TaskPicture::show(const Object& thing) {
    shown = thing.find("picture")->copy(object());
    shown->setActive(true); // The original may be hidden, or faded with its thing.
    ObjBase::SetAlpha(shown, 1);
    shown->setLocalPosition({});
    shown->setLocalAngle(0);
    fit(*shown);
    tween(shown).scaleTo(shown->localScale()).seconds(0.35f).ease(Ease::easeOutBack);
    shown->setLocalScale(Vec3(0));
}

void TaskPicture::fit(Object& copy) const {
    const auto box = shownBox(copy);
    if (!box || box->width <= 0 || box->height <= 0)
        return;
    const Vec3 scale = glm::abs(object().worldScale());
    const float factor = std::min(room.x * scale.x / box->width, room.y * scale.y / box->height);
    // The copy stands at this object's origin and grows about it, and so does the middle of its box.
    const Vec3 middle = object().toLocal(Vec3(box->centre(), object().position().z));
    copy.setLocalScale(copy.localScale() * factor);
    copy.setLocalPosition({-middle.x * factor, -middle.y * factor, 0});
}
