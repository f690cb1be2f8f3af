#pragma once

#include "engine/input/input.h"

#include <utility>

/// Calls a level's, a card's or a page's hooks for the keys of a phone that went down in this
/// frame: back (Escape on a keyboard), home and menu, in that order.
template <class Owner>
void answerDeviceKeys(Owner& owner, void (Owner::*onBack)(), void (Owner::*onHome)(),
                      void (Owner::*onMenu)()) {
    const std::pair<Key, void (Owner::*)()> hooks[] = {
        {Key::back, onBack}, {Key::home, onHome}, {Key::menu, onMenu}};
    for (const auto& [key, hook] : hooks)
        if (Input::keyWentDown(key))
            (owner.*hook)();
}
