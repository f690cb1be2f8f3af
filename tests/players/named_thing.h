#pragma once

#include "core/text/object_info.h"
#include "core/text/object_text.h"
#include "playing/play.h"

/// The first active child of `container` that the text `task` names; empty while it names none, or
/// while it is hidden.
inline Ref<Object> namedThing(const Play& play, std::string_view task, std::string_view container) {
    const Ref<Object> shown = play.find(task);
    if (!shown)
        return nullptr;
    for (const Ref<Object>& thing : play.childrenOf(container))
        if (thing->get<ObjectInfo>()->getText() == shown->get<ObjectText>()->text)
            return thing;
    return nullptr;
}
