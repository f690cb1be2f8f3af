#pragma once

// Progress bars that draw their count with whole objects.

#include "flow/hud/progress_bar.h"

#include <set>

/// A row that spreads its items over the distance between the two prototypes.
class ProgressTimer : public ProgressBar {
public:
    COMPONENT(ProgressTimer, ProgressBar)

    Vec3 getDV() override;

private:
    Vec2 span;
};

/// A bar whose items are its own children, in the order of the numbers in their names.
class ChildrenBar : public ProgressBar {
public:
    float alphaOn = 1;
    float alphaOff = 0.3f;
    COMPONENT(ChildrenBar, ProgressBar, alphaOn, alphaOff)

    /// The items are the scene's, so they stay.
    void Clear() override {}

protected:
    void whenCreated() override;
    void whenStarted() override;
};

/// The children light up one after another. When they carry animators, they are lit by name
/// instead, through the triggers "on" and "off".
class ProgressBarAssembled : public ChildrenBar {
public:
    COMPONENT(ProgressBarAssembled, ChildrenBar)

    /// Lights the items that are named like `obj`.
    void Add(Ref<Object> obj);
    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;

private:
    std::set<std::string> addedNames;
};

/// Only the child whose number is the count is lit, and it pulses.
class ProgressBarAssembledOne : public ChildrenBar {
public:
    COMPONENT(ProgressBarAssembledOne, ChildrenBar)

    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;

protected:
    void whenStarted() override;
};

/// A stack that grows upwards by copies of what is collected. It deletes any other children.
class ProgressBarCollector : public ProgressBar {
public:
    float dY = 30; ///< From one copy to the next.
    COMPONENT(ProgressBarCollector, ProgressBar, dY)

    using ProgressBar::AddCount;
    /// Without `proto` only the count rises.
    void AddCount(Ref<Object> proto) override;
    void Reset() override;
    using ProgressBar::Redraw;
    void Redraw(float, bool) override {}

protected:
    void whenStarted() override;

private:
    void stack(const Object& proto);
};

/// Objects anywhere in the scene that carry a tag appear one by one; each cross takes a count back.
class ProgressBarTags : public ProgressBar {
public:
    std::string itemsTag = "ITEM";
    bool random = false; ///< False goes by the numbers in their names.
    COMPONENT(ProgressBarTags, ProgressBar, itemsTag, random)

    void SetCross(int) override { ++crosses; }
    void Reset() override;
    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;

private:
    std::vector<Ref<Object>> tagged; ///< Not the base's items, which `Clear` deletes.
    int crosses = 0;
};
