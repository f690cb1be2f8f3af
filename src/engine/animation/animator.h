#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <string_view>

class ClipPlayer;

/// Plays a clip for each named trigger, so that code says what happened and the scene how it looks.
///
///     Animator: {idle: ui/pointer-wait, triggers: {tap: ui/pointer-tap}}
///
/// A clip that stands for a lasting state, such as "on" or "show", has `wrap: clamp`.
class Animator : public Component {
public:
    struct Triggers : std::map<std::string, Clip, std::less<>> {};

    Clip idle; ///< Plays whenever no other clip does; optional.
    Triggers triggers;
    COMPONENT(Animator, Component, idle, triggers)

    /// Starts the trigger's clip, unless that is playing. A trigger without a clip does nothing.
    void fire(std::string_view trigger);

protected:
    void whenStarted() override { fallBackToIdle(); }
    void eachFrame() override { fallBackToIdle(); }

private:
    ClipPlayer& player() const;
    void fallBackToIdle();
};

void readField(const Data& data, Animator::Triggers& triggers, const Object* owner);
