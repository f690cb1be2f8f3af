#pragma once

#include "engine/base/math.h"
#include "engine/input/key.h"

#include <cstdint>
#include <string>
#include <variant>

enum class PointerAction { press, move, release, cancel };

/// Positions are screen pixels from the lower left corner.
struct FingerEvent {
    PointerAction action;
    std::int64_t id; ///< The same from press to release.
    Vec2 position;
};

struct MouseEvent {
    PointerAction action;
    Vec2 position;
};

struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;
};

struct TiltEvent {
    Vec3 acceleration;
};

/// What a back end reports to `Input::post`.
using InputEvent = std::variant<FingerEvent, MouseEvent, KeyEvent, TextEvent, TiltEvent>;
