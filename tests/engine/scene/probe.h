/*
 * Gives tests a component whose hooks leave a trace: each entry is the object's name and a word,
 * in one static diary that grows until a test or a reset clears it.
 */
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

/// Writes its hooks into a diary, and has a field of each kind.
class Probe : public Component {
public:
    enum class Mood { calm, merry };
    BOOST_DESCRIBE_NESTED_ENUM(Mood, calm, merry)

    struct Leg {
        Ref<Object> goal;
        float seconds = 1;
        FIELDS(Leg, goal, seconds)
    };

    int count = 0;
    Mood mood = Mood::calm;
    Color tint;
    std::vector<Vec3> ways;
    std::vector<Leg> legs;
    Ref<Object> target;
    Ref<Probe> partner;
    Event onPoke;
    // What is listed here can be named in YAML, including increase as an operation for events;
    // onStep is not listed, and a copy starts without it.
    COMPONENT(Probe, Component, count, mood, tint, ways, legs, target, partner, onPoke, increase)

    static inline std::vector<std::string> diary;
    Action onStep;

    void increase() { ++count; }

protected:
    void whenCreated() override { note("created"); }
    void whenEnabled() override { note("enabled"); }
    void whenStarted() override { note("started"); }
    void whenDisabled() override { note("disabled"); }
    void whenDestroyed() override { note("destroyed"); }
    void preload() const override { diary.push_back(fmt::format("{} preloaded {}", object().name(), count)); }
    // Noted before the callback runs, so the step precedes whatever the callback causes.
    void eachFrame() override {
        note("step");
        onStep();
    }

private:
    void note(std::string_view hook) { diary.push_back(fmt::format("{} {}", object().name(), hook)); }
};
