#pragma once

/// The keys that the game can ask about. Letters and digits arrive as typed text instead.
enum class Key {
    backspace = 8,
    tab = 9,
    enter = 13,
    back = 27, ///< Escape on a keyboard, the back button on a phone.
    space = 32,
    delete_ = 127,
    keypadEnter = 271,
    up = 273,
    down = 274,
    right = 275,
    left = 276,
    home = 278,
    end = 279,
    menu = 319,
};
