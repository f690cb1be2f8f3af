/*
 * Builds one row for each number, moves their container along one axis and picks the row nearest
 * the middle. Drags and taps both turn a distance into a row index; select clamps it, centres that
 * row and tells onSelected. currentIndex changes only there and at the start, so a drag is
 * measured from the row chosen before it.
 */
#include "flow/controls/scroll_data.h"

#include "core/obj_base.h"
#include "engine/render/camera.h"
#include "engine/ui/widget_rect.h"

REGISTER_COMPONENT(ScrollDataItem);
REGISTER_COMPONENT(ScrollData);

void ScrollData::whenStarted() {
    Log::info("{} from={} to={} focus={}", object().name(), valueFrom, valueTo, valueFocus);
    indexTo = std::max(valueTo - valueFrom, indexFrom);
    // The max above keeps the clamp's bounds in order. With values 1 to 31 and focus 15, indexTo
    // is 30 and indexFocus 14.
    indexFocus = std::clamp(valueFocus - valueFrom, indexFrom, indexTo);
    currentIndex = indexFocus;
    itemTemplate->object().setActive(false);
    SetItem(indexTo);
    MoveContainer({0, 0});
}

std::string ScrollData::ValueToString(int val) const {
    return addZeros ? fmt::format("{:02}", val) : std::to_string(val);
}

void ScrollData::SetItem(int index) {
    for (int next = std::ssize(items); next <= index; ++next) {
        const Ref<Object> row = itemTemplate->object().copy(itemsContainer);
        row->setName(fmt::format("{}-{}", row->name(), next + valueFrom));
        row->setActive(true);
        // Rows run against the axis and the container along it, so the chosen row's offset cancels
        // out to 0.
        row->setLocalPosition({-ItemPosition(next), 0});
        items.push_back(row->get<ScrollDataItem>());
        SetItemData(next);
    }
}

Ref<ScrollDataItem> ScrollData::SetItemData(int index) {
    if (index < 0 || index >= std::ssize(items))
        return {};
    items[index]->text->setText(ValueToString(index + valueFrom));
    return items[index];
}

void ScrollData::MoveContainer(Vec2 dv) {
    itemsContainer->setLocalPosition({dv * axis() + ItemPosition(currentIndex), 0});
    fadeRows();
}

int ScrollData::DIndex(Vec2 dp) const {
    return roundHalfEven(glm::dot(dp, axis()) / itemStepSize);
}

void ScrollData::whenDragged(Vec2 pointer) {
    const Vec2 travel = travelTo(pointer);
    // Once the travel would choose a row past either end, the wheel stays where it last was until
    // release.
    if (const int index = Index(travel); index >= indexFrom && index <= indexTo)
        MoveContainer(travel);
}

void ScrollData::whenClicked(Vec2 pointer) {
    // Negated because rows with higher numbers lie on the negative side of the axis.
    select(Index(-Vec2(object().toLocal(Camera::current()->screenToWorld(pointer)))));
}

void ScrollData::select(int index) {
    currentIndex = std::clamp(index, indexFrom, indexTo);
    MoveContainer({0, 0});
    onSelected(currentIndex);
}

/// Rows pale towards the rim of the wheel and are gone before they cross it.
void ScrollData::fadeRows() {
    const float reach = glm::dot(WidgetRect::of(object()).size(), axis()) / 2;
    for (const Ref<ScrollDataItem>& item : items) {
        const Vec2 offset = itemsContainer->localPosition() + item->object().localPosition();
        ObjBase::SetAlpha(item->object(), reach > 0 ? clamp01(1 - glm::length(offset) / reach) : 1);
    }
}
