/*
 * Draws a count with whole objects: children that light up, copies that pile up, or tagged scene
 * objects that appear. The count and its setters live in ProgressBar and reach these bars through
 * the virtual `Redraw`, except in the collector, which builds its stack while it counts. The bars
 * made of children collect and order them at creation and draw them first at start. From then on
 * `ready` lets changes show at once.
 */
#include "flow/hud/item_bars.h"

#include "behaviours/motion/scale_pulse.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "flow/public.h"

REGISTER_COMPONENT(ProgressTimer);
REGISTER_COMPONENT(ChildrenBar);
REGISTER_COMPONENT(ProgressBarAssembled);
REGISTER_COMPONENT(ProgressBarAssembledOne);
REGISTER_COMPONENT(ProgressBarCollector);
REGISTER_COMPONENT(ProgressBarTags);

namespace {

void fire(const Object& item, std::string_view trigger) {
    if (const auto animator = item.get<Animator>())
        animator->fire(trigger);
}

// Runs for the current item at each redraw, so an ObjectScale that is already there is played
// again and no second one is added. A new one starts by itself through `startOnAwake`.
void startPulse(Object& item) {
    if (const auto pulse = item.get<ObjectScale>()) {
        pulse->Play();
        return;
    }
    const auto pulse = item.add<ObjectScale>();
    pulse->scaleTo = 0.9f;
    pulse->scaleTime = 1;
    pulse->startOnAwake = pulse->loop = true;
}

void stopPulse(const Object& item) {
    if (const auto pulse = item.get<ObjectScale>()) {
        pulse->startOnAwake = false; // It may have been added in this very frame.
        pulse->Stop();
    }
}

} // namespace

Vec3 ProgressTimer::getDV() {
    if (!protoOff || !protoOn || maxCount <= 0)
        return ProgressBar::getDV();
    // The span is measured once and kept, while the step follows `maxCount`: a span of 300 gives
    // steps of 30 for 10 items and 15 for 20. The step runs along x, whatever the direction
    // between the prototypes.
    if (span == Vec2(0))
        span = protoOff->localPosition() - protoOn->localPosition();
    return {glm::length(span) / maxCount, 0, 0};
}

void ChildrenBar::whenCreated() {
    items = PUBLIC::SortByIndex(GetChilds());
    maxCount = static_cast<int>(items.size());
}

void ChildrenBar::whenStarted() {
    Redraw();
    ready = true;
}

void ProgressBarAssembled::Add(Ref<Object> obj) {
    if (!obj)
        return;
    // `Redraw` sends "off" to the items whose names are not in this set, so the name has to be
    // remembered as well as the trigger fired.
    addedNames.insert(obj->name());
    for (const Ref<Object>& item : items)
        if (item->name() == obj->name())
            fire(*item, "on");
}

void ProgressBarAssembled::Redraw(float count, bool inverted) {
    // The first item decides for the whole row. With animators the count plays no part, and items
    // already added are left alone.
    const bool animated = !items.empty() && items.front()->get<Animator>();
    for (int i = 0; i < std::ssize(items); ++i) {
        if (animated && !addedNames.contains(items[i]->name()))
            fire(*items[i], "off");
        else if (!animated && !isCrossed(i))
            SetAlpha(items[i], isOn(i, count, inverted) ? alphaOn : alphaOff);
    }
}

void ProgressBarAssembledOne::whenStarted() {
    // `Init` may have stored another maximum since creation; the number of children wins.
    maxCount = static_cast<int>(items.size());
    ChildrenBar::whenStarted();
}

void ProgressBarAssembledOne::Redraw(float count, bool) {
    for (int i = 0; i < std::ssize(items); ++i) {
        // An exact match: 3 lights `items[2]`, while 0 or a value between whole numbers, as in a
        // smooth count-up, lights nothing.
        const bool current = count == i + 1;
        SetAlpha(items[i], current ? alphaOn : alphaOff);
        if (current)
            startPulse(*items[i]);
        else
            stopPulse(*items[i]);
    }
}

void ProgressBarCollector::whenStarted() {
    Reset();
    ready = true;
}

void ProgressBarCollector::Reset() {
    // Goes first, so that `items` no longer refers to copies when the remaining children are
    // deleted.
    Clear();
    for (const Ref<Object>& child : GetChilds())
        Delete(child);
    currCount = 0;
}

void ProgressBarCollector::AddCount(Ref<Object> proto) {
    const int n = roundHalfEven(currCount + 1);
    Log::debug("AddCount name={} n={}", object().name(), n);
    if (!isCrossed(n)) {
        // Changes the count directly, since `Redraw` is empty here and the stack is built below.
        ++currCount;
        if (proto)
            stack(*proto);
    }
    Log::debug("AddCount ProgressBarCollector: {} maxCount={}", object().name(), maxCount);
}

void ProgressBarCollector::stack(const Object& proto) {
    // Taken before the copy joins the list, so the first one lies at 0. With `dY` 30 the third
    // gets y 60 and z -0.2.
    const float level = items.size();
    const Ref<Object> copy = items.emplace_back(proto.copyAt(object().position(), object().rotation()));
    SetAlpha(copy, 1);
    copy->setParent(object());
    copy->setLocalPosition({0, level * dY, level * -0.1f});
    maxCount = static_cast<int>(items.size());
}

void ProgressBarTags::Reset() {
    // Must precede the base's Reset, which ends in a redraw that subtracts the crosses.
    crosses = 0;
    ProgressBar::Reset();
}

void ProgressBarTags::Redraw(float count, bool) {
    // The search and the shuffle happen once, so the order holds from one redraw to the next.
    // While nothing is found, each redraw searches again.
    if (tagged.empty()) {
        tagged = Scene::findAllByTag(itemsTag);
        if (random)
            Random::shuffle(tagged);
        else
            PUBLIC::SortByIndex(tagged);
    }
    // With 10 objects, a maximum of 5, a count of 3 and one cross, 2 * 10 / 5 = 4 objects show.
    // More crosses than counts give a negative number, which hides them all.
    const int shown = maxCount > 0 ? floorToInt((count - crosses) * std::ssize(tagged) / maxCount) : 0;
    for (int i = 0; i < std::ssize(tagged); ++i)
        if (tagged[i])
            tagged[i]->setActive(i < shown);
}
