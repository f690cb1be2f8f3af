#pragma once

#include "flow/hud/progress_bar.h"

class FillImage;
class MeshRenderer;
class ObjectText;

/// A ring with a label. The circle is a cover over the part of the ring that the count has not
/// reached. Either part may be missing.
class ProgressBarCircle : public ProgressBar {
public:
    std::string circleName = "circle"; ///< A picture whose alpha rises around the ring.
    std::string txtName = "txt";
    Ref<FillImage> circleProgress; ///< When set, this is the cover.
    COMPONENT(ProgressBarCircle, ProgressBar, circleName, txtName, circleProgress)

    using ProgressBar::Init;
    void Init(int newMaxCount, int count, const std::string& strCount);
    using ProgressBar::SetCount;
    void SetCount(int count, const std::string& strCount);
    using ProgressBar::Redraw;
    void Redraw(float count, bool invert) override;

protected:
    void whenCreated() override;
    /// Nothing, so that the label which a game has set by then stays.
    void whenStarted() override {}

private:
    void draw(float count, const std::string& label, bool invert);

    Ref<MeshRenderer> circle;
    Ref<ObjectText> txt;
};
