#pragma once

#include "flow/game.h"

class ObjectButtonSprite;
class ProgressBar;

/// A gauge whose needle, the descendant "arrow", rises while it is on and falls while it is off.
/// Descendants named "when-on", "when-cold" and "when-hot" are shown in those states only, and
/// play the sound of their source as they appear.
class GameHeatingDevice : public ObjBase {
public:
    // Seconds in which the needle crosses the whole scale.
    float heatTime = 20;
    float coolTime = 10;
    float coolOverheatTime = 30;
    // Degrees from the start of the scale.
    float heatAngle = 45;
    float overheatAngle = 270;
    float maxAngle = 350;
    COMPONENT(GameHeatingDevice, ObjBase, heatTime, coolTime, coolOverheatTime, heatAngle, overheatAngle,
              maxAngle)

    void setAngle(float a);
    void SetOn(bool on) { isOn = on; }
    bool IsOn() const { return isOn; }
    bool IsCold() const { return angle < heatAngle; }
    bool IsHeating() const { return heatAngle <= angle && angle <= overheatAngle; }
    bool IsOverheat() const { return angle >= overheatAngle; }

protected:
    void whenCreated() override;
    void eachFrame() override;

private:
    void show(std::string_view name, bool shown) const;

    Ref<Object> arrow;
    Vec3 axis;
    float startAngle = 0; ///< The needle's turn about `axis` at the start of the scale.
    float angle = 0;
    bool isOn = false;
};

/// The player switches heaters on and off to keep their gauges in the warm zone. The more of them are
/// in it, the faster the bar fills. Heaters, switches and gauges belong together by their numbers.
class GameHeating : public Game {
public:
    // Degrees of a gauge.
    float heatZone = 90;
    float overheatZone = 270;
    float maxZone = 350;
    std::string heatersContainer = "HEATERS"; ///< The first child of each heater is its glow.
    std::string switchersContainer = "SWITCHERS";
    std::string devicesContainer = "DEVICES";
    int heatCount = 5; ///< The more, the faster the needles rise.
    COMPONENT(GameHeating, Game, heatZone, overheatZone, maxZone, heatersContainer, switchersContainer,
              devicesContainer, heatCount)

protected:
    void Init() override;
    void Update_This() override;

private:
    void correctParams();
    std::vector<Ref<Object>> numbered(const std::string& container) const;
    void addDevice(Object& gauge);
    void onSwitch(int id);
    int getSwitcherIndex(int id) const;
    void showState(std::size_t index);

    std::vector<Ref<Object>> heaters;
    std::vector<Ref<ObjectButtonSprite>> switchers;
    std::vector<Ref<GameHeatingDevice>> devices;
    Ref<ProgressBar> progress;
    float heatTime = 0; ///< Seconds that fill the bar with every gauge in the zone.
    float heat = 0;
};
