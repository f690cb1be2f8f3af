#pragma once

#include "core/touch_object.h"

class SpriteTextureMap2D;
struct RecordLevel;

/// A level on the map: its number, picture and stars. It is locked until the level before has a star.
class GameIndexItem : public TouchObject {
public:
    COMPONENT(GameIndexItem, TouchObject)

    /// `onTap` gets the level's id.
    void Init(const RecordLevel& level, Callback<std::string> onTap);
    void Redraw();
    /// With none won, not even empty stars show.
    void setStars(int stars);

protected:
    void onTapAction() override;

private:
    bool isOpen() const;
    void showPicture();

    const RecordLevel* recordLevel = nullptr;
    Callback<std::string> onTap;
    Ref<Object> txtLockObj;
    Ref<SpriteTextureMap2D> pic;
};
