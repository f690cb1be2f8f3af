#pragma once

// The cells of `GameSwampJump`. Those that carry the jumper are tagged "ITEM".

#include "core/obj_base.h"

/// A cell that has been stood on sounds; one with an `AnimatedSprite` sinks as that plays.
class GameSwampJump_Item : public ObjBase {
public:
    static constexpr std::string_view walkableTag = "ITEM";
    COMPONENT(GameSwampJump_Item, ObjBase)

    /// Only the first call counts. The action runs whenever the cell has changed under the jumper.
    void Activate(Action action);
    bool IsActivated() const { return activated; }

protected:
    Action onCompleteAction;

private:
    void vanish();

    bool activated = false;
};

/// A cell with a part that is off and on in turn, starting off.
class TimedSwampCell : public GameSwampJump_Item {
public:
    float timeFireOn = 1; ///< Seconds.
    float timeFireOff = 1;
    COMPONENT(TimedSwampCell, GameSwampJump_Item, timeFireOn, timeFireOff)

protected:
    virtual std::string_view partName() const = 0;
    virtual bool carriesWhile(bool on) const = 0;

    void whenCreated() override;
    void eachFrame() override;

private:
    void switchTo(bool on);

    Ref<Object> fire;
    float startTime = -1; ///< Of the present cycle.
    bool isOn = false;
};

/// Can be landed on only while its "item" is there.
class GameSwampJump_Bridge : public TimedSwampCell {
public:
    COMPONENT(GameSwampJump_Bridge, TimedSwampCell)

protected:
    std::string_view partName() const override { return "item"; }
    bool carriesWhile(bool on) const override { return on; }
};

/// Throws the jumper off when its "fire" erupts.
class GameSwampJump_Volcano : public TimedSwampCell {
public:
    COMPONENT(GameSwampJump_Volcano, TimedSwampCell)

protected:
    std::string_view partName() const override { return "fire"; }
    bool carriesWhile(bool on) const override { return !on; }
};
