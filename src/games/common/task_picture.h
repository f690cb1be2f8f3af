#pragma once

#include "engine/scene/object.h"

class ObjectText;

/// Illustrates a written task for a child who cannot read: while the text names one of the things,
/// by its `ObjectInfo`, this object shows a copy of that thing's descendant "picture".
class TaskPicture : public Component {
public:
    Ref<ObjectText> task;
    Ref<Object> things; ///< Their parent.
    Ref<Object> idle;   ///< Optional: shown while the text names none of the things.
    COMPONENT(TaskPicture, Component, task, things, idle)

protected:
    void eachFrame() override;

private:
    Ref<Object> namedThing() const;

    std::string shownText;
    Ref<Object> shown;
};
