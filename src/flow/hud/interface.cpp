/*
 * Finds the HUD's parts by name once, at creation, and from then on changes them on request: the
 * gauge's count, picture and marks, the stars and the pause card. Only the fade runs by itself,
 * frame by frame, after `makeWayFor` has named a thing to watch. The gauge and the stars fade
 * together, through the parent of the gauge.
 */
#include "flow/hud/interface.h"

#include "core/sprites/sprite_texture_map_2d.h"
#include "core/text/object_text.h"
#include "core/touch_object.h"
#include "engine/render/picture.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar_circle.h"
#include "flow/public.h"
#include "flow/stars.h"

REGISTER_COMPONENT(Interface);

namespace {

/// Where the gauge's number goes when a picture stands above it, in the gauge's units.
constexpr float labelBelowPicture = -13;
constexpr int labelSizeBesidePicture = 24;

/// What the gauge and the stars fade to over a thing of the play, and how fast: light enough to see
/// the thing through, still plainly there.
constexpr float veilAlpha = 0.35f;
constexpr float fadeRate = 4; ///< Of alpha a second: from whole to a veil in a sixth of a second.

void placeMark(Object& mark, float shareOfTurn) {
    const Vec3 place = mark.localPosition();
    const float radius = glm::length(Vec2(place));
    // 90 degrees is the top and the minus sign runs clockwise, so a share of 0.25 gives 0 degrees,
    // the right side. The mark keeps the radius it has in the scene.
    const float angle = glm::radians(90 - 360 * shareOfTurn);
    mark.setLocalPosition({radius * std::cos(angle), radius * std::sin(angle), place.z});
}

} // namespace

void Interface::whenCreated() {
    attachButonAction("button-pause", {this, &Interface::onPause});
    const Ref<Object> gauge = object().find("PROGRESS-CIRCLE");
    gaugeAndStars = gauge->parent();
    progressCircle = gauge->get<ProgressBarCircle>();
    gaugePictures = gauge->find("pictures");
    if (const Ref<Object> label = gauge->find(progressCircle->txtName)) {
        gaugeLabel = label->get<ObjectText>();
        // The label's place and size in the scene are kept here, since `SetProgressPicture`
        // changes both and must be able to return to them.
        labelAlonePlace = label->localPosition();
        labelAloneSize = gaugeLabel ? gaugeLabel->size : 0;
    }
    for (int i = 0; i < mostStars; ++i) {
        starDots[i] = object().find(fmt::format("star-dot-{}", i + 1));
        sprStars[i] = object().find(fmt::format("star-{}", i + 1))->get<SpriteTextureMap2D>();
    }
}

void Interface::eachFrame() {
    if (!wayMadeFor || !gaugeAndStars)
        return;
    const auto thing = shownBox(*wayMadeFor);
    const auto hud = shownBox(*gaugeAndStars);
    const bool isBehind = thing && hud && thing->overlaps(*hud);
    const float step = fadeRate * deltaTime();
    // The clamp limits the change to one step either way, so alpha lands exactly on its target
    // instead of swinging around it. At a frame of 0.05 seconds the step is 0.2: 1, 0.8, 0.6, 0.4,
    // 0.35.
    const float alpha = gaugeAlpha + std::clamp((isBehind ? veilAlpha : 1) - gaugeAlpha, -step, step);
    // `exchange` stores the new alpha and returns the old one, so the objects are touched only in
    // frames where it changes.
    if (alpha != std::exchange(gaugeAlpha, alpha))
        SetAlpha(gaugeAndStars, alpha);
}

void Interface::attachButonAction(std::string_view objName, Action action) {
    const auto button = object().find(objName);
    if (!button)
        return;
    // An empty action has to be handled before the move below, which leaves `action` unspecified.
    button->setActive(static_cast<bool>(action));
    if (action)
        button->getOrAdd<TouchObject>()->onTapActionExtern = std::move(action);
}

void Interface::onPause() {
    Log::debug("-- pause --");
    // An open card blocks a second one. `onPauseClosed` clears the reference when the card goes,
    // and without that the button would work only once.
    if (menuPause || !pauseAllowed)
        return;
    menuPause = PUBLIC::OpenMenu("MENU-PAUSE")->get<Menu>();
    menuPause->onKillAction = {this, &Interface::onPauseClosed};
    menuPause->object().setParent(object());
}

void Interface::SetProgressCircle(int valMax, int val) {
    SetProgressCircle(valMax, val, std::to_string(val));
}

void Interface::SetProgressCircle(int valMax, int val, const std::string& strVal) {
    progressCircle->Init(valMax, val, strVal);
}

void Interface::SetProgressCircle(int val) {
    SetProgressCircle(val, std::to_string(val));
}

void Interface::SetProgressCircle(int val, const std::string& strVal) {
    progressCircle->SetCount(val, strVal);
}

void Interface::SetProgressPicture(std::string_view meaning) {
    // Callers may repeat the same meaning freely: the layout and the log are touched only on a
    // change.
    if (gaugeMeaning == meaning)
        return;
    if (!gaugeMeaning.empty())
        Log::info("the HUD's gauge now counts '{}' instead of '{}'", meaning, gaugeMeaning);
    gaugeMeaning = meaning;
    bool shown = false;
    if (gaugePictures)
        for (const Ref<Object>& picture : gaugePictures->children()) {
            picture->setActive(picture->name() == meaning);
            shown = shown || picture->name() == meaning;
        }
    // An unknown name is logged and hides all the pictures, and the label then goes back to its
    // place for standing alone.
    if (!shown && !meaning.empty())
        Log::error("the HUD has no picture for '{}'", meaning);
    if (!gaugeLabel)
        return;
    // The offset is added to the kept place, not the current one, so changing from picture to
    // picture doesn't push the number further down.
    gaugeLabel->object().setLocalPosition(shown ? labelAlonePlace + Vec3{0, labelBelowPicture, 0}
                                                : labelAlonePlace);
    gaugeLabel->FontSize(shown ? labelSizeBesidePicture : labelAloneSize);
}

void Interface::InitStars(float cooperVal, float silverVal, float goldVal) {
    // Without a positive limit there is no share to divide by, and the marks stay where they are.
    if (cooperVal <= 0)
        return;
    placeMark(*starDots[0], 1);
    // With limits of 60, 30 and 15 the shares are 1, 0.5 and 0.25: the marks stand at the top, the
    // bottom and the right.
    placeMark(*starDots[1], silverVal / cooperVal);
    placeMark(*starDots[2], goldVal / cooperVal);
}

void Interface::SetStars(int stars) {
    // Two stars give true, true, false. A count below 0 or above `mostStars` shows none or all.
    for (int i = 0; i < mostStars; ++i)
        sprStars[i]->setPictureName(starPicture(i < stars));
}
