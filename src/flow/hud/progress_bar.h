#pragma once

#include "core/obj_base.h"

/// A count that a game shows, and the base of all ways to draw one. This one draws a row of copies
/// of two children, whose names contain "-on" and "-off"; their distance is the step of the row.
/// Until the bar has started, changes are only stored.
class ProgressBar : public ObjBase {
public:
    /// What lies at the origin: the middle of the row, its first item, or its last, the row then
    /// running backwards.
    enum class Align { CENTER, LEFT, RIGHT };
    BOOST_DESCRIBE_NESTED_ENUM(Align, CENTER, LEFT, RIGHT)

    Align align = Align::CENTER;
    int maxCount = -1;                           ///< Not above 0 until it is set.
    bool invertedScale = false;                  ///< Draws what remains instead of what is reached.
    std::string iconCrossPic = "icon-close.png"; ///< A frame of "interface".
    COMPONENT(ProgressBar, ObjBase, align, maxCount, invertedScale, iconCrossPic)

    /// A maximum that is not above 0 stores nothing.
    void Init(int newMaxCount, float count);
    void SetCount(float count);
    float GetCount() const { return currCount; }
    void DecCount() { SetCount(std::max(currCount - 1, 0.0f)); }
    /// One more. Only a bar that collects things looks at `obj`.
    virtual void AddCount(Ref<Object> obj);
    void AddCount() { AddCount(nullptr); }
    /// Counts up evenly over `dtime` seconds, in place of any count-up that still runs.
    void AddCount(int countSumm, float dtime);

    /// Marks item `n`, counted from 0, as missed. It keeps its look from then on.
    virtual void SetCross(int n);
    /// Back to 0, without crosses.
    virtual void Reset();
    /// Deletes the drawn items and the crosses.
    virtual void Clear();

    void Redraw() { Redraw(currCount, invertedScale); }
    virtual void Redraw(float count, bool inverted);
    /// The step from one item to the next.
    virtual Vec3 getDV() { return dv; }

protected:
    void whenStarted() override;
    void eachFrame() override;

    void redrawIfReady();
    /// How much of the maximum a count is, from 0 to 1; 0 while there is no maximum.
    float shareOf(float count, bool inverted = false) const;
    static bool isOn(int index, float count, bool inverted) { return (count >= index + 1) != inverted; }
    bool isCrossed(int index) const;
    void clearCrosses();

    Ref<Object> protoOff, protoOn;
    Vec3 dv;
    float currCount = -1;
    std::vector<Ref<Object>> items;
    bool ready = false;

private:
    void findPrototypes();
    void drawItem(int index, const Object& proto);
    /// In steps from the origin.
    float placeOf(int index) const;

    std::vector<Ref<Object>> itemsCrossed;
    std::vector<const Object*> itemLooks; ///< The prototype that each item is a copy of.

    // The smooth count-up.
    float addCountSumm = 0; ///< Still to add.
    float lastCountTime = -1;
    float stopCountTime = -1;
};
