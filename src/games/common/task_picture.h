#pragma once

#include "engine/scene/object.h"

class ObjectText;

/// Illustrates a written task for a child who cannot read: while the text names one of the things,
/// by its `ObjectInfo`, this object shows a copy of that thing's descendant "picture", fitted into
/// `room` around this object, whatever size the thing has in the scene.
///
/// While the text names none of them it holds a mark for "no task yet" (dashes, dots), which is no
/// word to a child: the idle picture then stands in its place, and the text is hidden.
class TaskPicture : public Component {
public:
    Ref<ObjectText> task;
    Ref<Object> things;  ///< Their parent.
    Ref<Object> idle;    ///< Optional: shown, instead of the text, while the text names none of the things.
    Vec2 room{120, 120}; ///< Width and height, in this object's units, that the picture is fitted into.
    COMPONENT(TaskPicture, Component, task, things, idle, room)

protected:
    void eachFrame() override;

private:
    Ref<Object> namedThing() const;
    void show(const Object& thing);
    /// Scales the copy up or down until it fills `room` one way, and centres it on this object.
    void fit(Object& copy) const;

    std::string shownText;
    bool naming = false; ///< Whether the text names one of the things.
    Ref<Object> shown;
};
