#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text_widget.h"

/// One row of a `ScrollData`.
class ScrollDataItem : public Component {
public:
    Ref<ImageWidget> image;
    Ref<TextWidget> text;
    COMPONENT(ScrollDataItem, Component, image, text)
};

/// A wheel of numbers. A drag turns it, and so does a tap on a row; the one in the middle is chosen.
/// Rows count from 0, which shows `valueFrom`.
class ScrollData : public Control {
public:
    enum class ScrollDirection { Vertical, Horizontal };
    BOOST_DESCRIBE_NESTED_ENUM(ScrollDirection, Vertical, Horizontal)

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    Ref<Object> itemsContainer;
    Ref<ScrollDataItem> itemTemplate;
    float itemStepSize = 10;      ///< Between rows, in canvas units.
    float sensitivityRate = 0.5f; ///< Canvas units for each pixel that the pointer travels.
    int valueFrom = 0;
    int valueTo = 31;
    int valueFocus = 15;   ///< Chosen at the start.
    bool addZeros = false; ///< Shows at least two digits.
    COMPONENT(ScrollData, Control, scrollDirection, itemsContainer, itemTemplate, itemStepSize,
              sensitivityRate, valueFrom, valueTo, valueFocus, addZeros)

    Callback<int> onSelected; ///< With the row, when the wheel has been let go.

    int CurrentValue() const { return valueFrom + currentIndex; }
    std::string ValueToString(int val) const;

    /// Makes the rows up to this one, as far as they are missing.
    void SetItem(int index);
    void UpdateItems(int index) { SetItem(index); }
    /// Writes a row's value on it; empty when there is no such row.
    virtual Ref<ScrollDataItem> SetItemData(int index);

    /// Turns the wheel `dv` away from the chosen row.
    void MoveContainer(Vec2 dv);
    /// How many rows an offset amounts to.
    int DIndex(Vec2 dp) const;
    int Index(Vec2 dp) const { return DIndex(dp) + currentIndex; }
    Vec2 ItemPosition(int index) const { return axis() * (itemStepSize * index); }

protected:
    void whenStarted() override;
    bool takesDrags() const override { return true; }
    void whenDragBegins(Vec2 pointer) override { startDragPosition = pointer; }
    void whenDragged(Vec2 pointer) override;
    void whenDragEnds(Vec2 pointer) override { select(Index(travelTo(pointer))); }
    void whenClicked(Vec2 pointer) override;

private:
    Vec2 axis() const { return scrollDirection == ScrollDirection::Horizontal ? Vec2(1, 0) : Vec2(0, 1); }
    Vec2 travelTo(Vec2 pointer) const { return (pointer - startDragPosition) * sensitivityRate; }
    void select(int index);
    void fadeRows();

    int indexFrom = 0, indexTo = 31, indexFocus = 15;
    int currentIndex = 0;
    Vec2 startDragPosition;
    std::vector<Ref<ScrollDataItem>> items;
};
