#pragma once

#include "core/obj_base.h"

class ObjectText;
struct SceneLoad;

/// Waits, showing the hint "star", until the device is held the right way up. Then it loads the
/// start screen in place of its own scene, and shows the progress in "txt-percent".
class START : public ObjBase {
public:
    COMPONENT(START, ObjBase)

    static bool correctRotation();
    static bool isLandscape();
    static bool isPortrait();

    void CheckOrientation();
    /// From 0 to 1.
    void setProgress(float progress);

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    bool toLoad = false;
    float startTime = -1; ///< When the orientation was found right.
    std::shared_ptr<const SceneLoad> async;
    Ref<ObjectText> txt;
    Ref<ObjectText> txtPercent;
};
