#pragma once

#include "engine/scene/component.h"

/// A screen of widgets that stands before the game, and shows a sign of waiting in place of its
/// controls until the texts have come.
class LocalizedScreen : public Component {
public:
    std::vector<Ref<Object>> showOnLoading;
    std::vector<Ref<Object>> hideOnLoading;
    COMPONENT(LocalizedScreen, Component, showOnLoading, hideOnLoading)

    void HideOnLoading(bool hide);

protected:
    bool isOk = false; ///< The screen is being left.
};
