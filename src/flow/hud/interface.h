#pragma once

#include "core/obj_base.h"

#include <array>
#include <string>

class Menu;
class ObjectText;
class ProgressBarCircle;
class SpriteTextureMap2D;

/// The HUD of a level: the pause button, a round gauge for the time or the lives that are left,
/// marks on the gauge where the stars are lost, and the stars themselves.
class Interface : public ObjBase {
public:
    COMPONENT(Interface, ObjBase)

    /// Off before the start and after the end, when a pause card would lie over another card.
    bool pauseAllowed = true;

    /// Binds the tap of the named button; no action hides the button.
    void attachButonAction(std::string_view objName, Action action);
    void onPause();
    void onPauseClosed() { menuPause = nullptr; }

    // The label is the value, unless one is given.
    void SetProgressCircle(int valMax, int val);
    void SetProgressCircle(int valMax, int val, const std::string& strVal);
    void SetProgressCircle(int val);
    void SetProgressCircle(int val, const std::string& strVal);

    /// Shows the picture of that name beside the gauge's number, so that a child can tell what it
    /// counts: "time", "lives" and whatever else the HUD has below "pictures". The number moves down
    /// to make room. An empty name shows the number alone.
    void SetProgressPicture(std::string_view meaning);
    const std::string& ProgressPicture() const { return gaugeMeaning; }

    /// Puts each mark at its value's share of `cooperVal`, clockwise from the top of the gauge.
    void InitStars(float cooperVal, float silverVal, float goldVal);
    void SetStars(int stars);

    /// While `thing` flies behind the gauge or the stars, they fade to a veil, so that the child
    /// sees it through them.
    void makeWayFor(Ref<Object> thing) { wayMadeFor = std::move(thing); }

protected:
    void whenCreated() override;
    void eachFrame() override;

private:
    Ref<ProgressBarCircle> progressCircle;
    Ref<Object> gaugePictures;
    std::string gaugeMeaning;
    Ref<ObjectText> gaugeLabel;
    Vec3 labelAlonePlace;
    int labelAloneSize = 0;
    std::array<Ref<Object>, 3> starDots;
    std::array<Ref<SpriteTextureMap2D>, 3> sprStars;
    Ref<Menu> menuPause;
    Ref<Object> gaugeAndStars;
    Ref<Object> wayMadeFor;
    float gaugeAlpha = 1;
};
