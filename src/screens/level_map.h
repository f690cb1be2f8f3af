#pragma once

#include "core/touch_object.h"
#include "engine/base/resets.h"
#include "screens/account_screen.h"

class Menu;

/// The map: a strip of pages with a slot for each level. It is dragged, or turned with two arrows,
/// and comes to rest on whole pages. While it slides the map is frozen.
class GameIndex : public GameWebStoreSupport {
public:
    std::string itemsContainerName = "ITEMS"; ///< Its children are the slots, in the order of the story.
    std::string sliderName = "NAVIGATE";      ///< The strip.
    int pagesDX = 1363;                       ///< The width of a page.
    Sound lockedSound;                        ///< When a locked level is tapped; it stays shut.
    COMPONENT(GameIndex, GameWebStoreSupport, itemsContainerName, sliderName, pagesDX, lockedSound)

    /// From the first page to the last.
    float MaxDist() const;
    /// Stands a template on the strip.
    void addSign(Vec3 pos, const std::string& signName);

protected:
    void Init() override;
    void CheckStartInterstitial() override;
    void Go() override;
    void Update_This() override;
    void onAndroidEscape() override;

private:
    void initSlots();
    void highlight(Object& slot);
    void pointAt(int levelIndex);
    Ref<TouchObject> getArrow(std::string_view arrowName, Action onTouch);
    static void arrowEnable(Ref<TouchObject> arrow, bool enabled);

    void onLeft() { turnPages(-1); }
    void onRight() { turnPages(1); }
    void turnPages(int count);
    /// The strip's place `count` pages on from where it last rested.
    Vec3 pagesOn(int count) const;
    void moveTo(Vec3 pos);
    void moveToComplete();
    void touchRelease(Vec2 screenPoint);

    /// A locked slot that covers the scene point, if any.
    Ref<Object> lockedSlotAt(Vec2 point) const;
    /// Shakes the slot and points the hand at the level to play, turning to its page.
    void answerLocked(Ref<Object> slot);
    Task shake(Ref<Object> slot);
    Task beckon(Ref<Object> marker);

    void onTapItem(std::string level_id);
    void activateItem(const std::string& level_id);
    void onOtherApps();
    void onMenuExitClose() { menuExit = nullptr; }
    void showExitAdvertisement();

    static inline bool firstStart = true; ///< The map has not been shown in this run.
    static const Resets::Entry startsAfresh;

    std::vector<Ref<Object>> items;
    Ref<Object> slider;
    Ref<TouchObject> arrowLeft, arrowRight;
    int lastLevelIndex = -1; ///< The level that is pointed out.
    std::string tapedID;     ///< Opens when the finger lifts, unless that ends a drag.
    Vec3 startPos;           ///< Of the strip, when the present drag or slide began.
    Vec2 lastTouchPoint = NULL_VECTOR2;
    std::int64_t draggingFinger = -1; ///< When it lifts, the strip must not jump to another.
    Ref<Menu> menuExit;
    TaskHandle ieShowAds;
    TaskHandle shaking, beckoning;
};
