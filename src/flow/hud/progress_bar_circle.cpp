/*
 * Shows a count as a ring with a label. The two parts are looked up by name at creation, and the
 * overloads that take a label, like `Redraw`, all end in `draw`. Callers may pass their own label;
 * a plain redraw prints the number instead.
 */
#include "flow/hud/progress_bar_circle.h"

#include "core/text/object_text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/fill_image.h"

REGISTER_COMPONENT(ProgressBarCircle);

namespace {
/// A cutoff of 0 would switch the cutting off.
constexpr float leastRatio = 0.02f;
} // namespace

void ProgressBarCircle::whenCreated() {
    if (const Ref<Object> found = findWithNameDeep(circleName))
        circle = found->get<MeshRenderer>();
    if (const Ref<Object> found = findWithNameDeep(txtName))
        txt = found->get<ObjectText>();
    // Set at creation already, because the start does nothing here.
    ready = true;
}

void ProgressBarCircle::Init(int newMaxCount, int count, const std::string& strCount) {
    if (newMaxCount > 0) {
        maxCount = newMaxCount;
        currCount = count;
    }
    if (ready)
        draw(count, strCount, invertedScale);
}

void ProgressBarCircle::SetCount(int count, const std::string& strCount) {
    currCount = count;
    draw(count, strCount, invertedScale);
}

void ProgressBarCircle::Redraw(float count, bool invert) {
    Log::debug("--- {}", count);
    draw(count, fmt::format("{}", count), invert);
}

void ProgressBarCircle::draw(float count, const std::string& label, bool invert) {
    // With a maximum of 10 and a count of 3 the ratio is 0.3 and the cover fills 0.7; inverted, it
    // is 0.7 and 0.3. A count of 0 gives 0.02.
    const float ratio = std::max(shareOf(roundHalfEven(invert ? maxCount - count : count)), leastRatio);
    if (circleProgress)
        circleProgress->setFillAmount(1 - ratio);
    else if (circle)
        circle->setCutoff(ratio);
    // A smooth count-up redraws in every frame, so the text is rebuilt only when the label
    // differs.
    if (txt && (txt->text != label || txt->textRus != label)) {
        txt->setTextAll(label);
        txt->redraw();
    }
}
