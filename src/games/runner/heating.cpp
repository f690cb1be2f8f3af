/*
 * Turns taps on switches into moving needles, and needles in the warm zone into progress. A tap
 * only sets a gauge on or off; the gauge then moves its needle in its own frames. In each frame of
 * play the game reads the gauges, updates glow and pulsing, and adds heat until the bar is full
 * and the level is won. Heaters, switches and gauges are three lists that share one index, so
 * their order must agree.
 */
#include "games/runner/heating.h"

#include "behaviours/input/buttons.h"
#include "behaviours/motion/scale_pulse.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"

REGISTER_COMPONENT(GameHeating);
REGISTER_COMPONENT(GameHeatingDevice);

namespace {

constexpr int fullHeat = 1000;

// Stopping adds no component to a thing that has never pulsed.
void setPulsing(Object& thing, bool pulsing, float scaleTo) {
    if (pulsing) {
        const auto pulse = thing.getOrAdd<ObjectScale>();
        pulse->scaleTo = scaleTo;
        pulse->scaleTime = 0.3f;
        pulse->Play();
    } else if (const auto pulse = thing.get<ObjectScale>()) {
        pulse->Stop();
    }
}

void setGlowing(const Object& heater, bool glowing) {
    heater.child(0)->setActive(glowing);
}

} // namespace

void GameHeatingDevice::whenCreated() {
    arrow = findWithNameDeep("arrow");
    // The needle's pose in the scene is the start of the scale; its own rotation supplies both the
    // axis and the angle.
    axis = glm::axis(arrow->rotation());
    startAngle = glm::degrees(glm::angle(arrow->rotation()));
    Log::info("{} axis=({}, {}, {}) angle={}", object().name(), axis.x, axis.y, axis.z, angle);
    setAngle(45);
}

void GameHeatingDevice::setAngle(float a) {
    angle = a;
    // Subtracting makes the needle turn against its starting rotation as the angle grows.
    arrow->setRotation(glm::angleAxis(glm::radians(startAngle - a), axis));
}

void GameHeatingDevice::eachFrame() {
    // A negative time makes the needle fall by the same formula. With the default 350 degrees it
    // falls 35 degrees a second, but only about 12 while overheated.
    const float crossingTime = isOn ? heatTime : -(IsOverheat() ? coolOverheatTime : coolTime);
    setAngle(std::clamp(angle + deltaTime() * maxAngle / crossingTime, 0.0f, maxAngle));
    show("when-on", isOn);
    show("when-cold", IsCold());
    show("when-hot", IsOverheat());
}

void GameHeatingDevice::show(std::string_view name, bool shown) const {
    const auto sign = findWithNameDeep(name);
    // Acting on changes alone keeps the sound from playing in every frame.
    if (!sign || sign->isActive() == shown)
        return;
    sign->setActive(shown);
    if (const auto source = sign->get<SoundSource>(); source && shown)
        PlayAudio(sign, source->clip);
}

void GameHeating::Init() {
    // Must come before addDevice, which reads heatCount.
    correctParams();
    heatTime = currLevel->timeGold - 10;
    heaters = numbered(heatersContainer);
    for (const Ref<Object>& heater : heaters)
        setGlowing(*heater, false);
    for (const Ref<Object>& button : numbered(switchersContainer)) {
        switchers.push_back(button->get<ObjectButtonSprite>());
        switchers.back()->onTapActionExternId = {this, &GameHeating::onSwitch};
    }
    for (const Ref<Object>& gauge : numbered(devicesContainer))
        addDevice(*gauge);
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(fullHeat, 0);
}

void GameHeating::correctParams() {
    if (failsInRow() > 1)
        heatCount = std::max(1, heatCount - 2);
}

std::vector<Ref<Object>> GameHeating::numbered(const std::string& container) const {
    return PUBLIC::SortByIndex(required(container)->children());
}

void GameHeating::addDevice(Object& gauge) {
    // A needle rises this far in a game: from nothing to the upper mark, then from mark to mark.
    const float allRises = overheatZone * heatCount - (heatCount - 1) * heatZone;
    const auto device = gauge.add<GameHeatingDevice>();
    device->heatAngle = heatZone;
    device->overheatAngle = overheatZone;
    device->maxAngle = maxZone;
    // With the default zones and a heatCount of 5 the rises add up to 990 degrees. If heatTime is
    // 60, a crossing takes 60 * 350 / 990, about 21 seconds, before the random factor shortens it
    // to between 13 and 19.
    device->heatTime = heatTime * maxZone / allRises * Random::real(0.6f, 0.9f);
    devices.push_back(device);
}

int GameHeating::getSwitcherIndex(int id) const {
    const auto found = std::ranges::find(switchers, id, [](const auto& one) { return one->object().id(); });
    return found == switchers.end() ? -1 : static_cast<int>(found - switchers.begin());
}

void GameHeating::onSwitch(int id) {
    const int index = getSwitcherIndex(id);
    if (index < 0 || index >= std::ssize(devices))
        return;
    // The gauge holds the last accepted state, so the switch is set back to match it.
    if (!isPlaying()) // The switch has flipped already.
        return switchers[index]->setState(devices[index]->IsOn() ? 1 : 0);
    const bool on = switchers[index]->isPressed();
    setGlowing(*heaters[index], on);
    devices[index]->SetOn(on);
}

void GameHeating::Update_This() {
    if (!isPlaying())
        return;
    for (std::size_t index = 0; index < devices.size(); ++index)
        showState(index);
    const float warm = std::ranges::count_if(devices, [](const auto& device) { return device->IsHeating(); });
    // With two of four gauges warm and a heatTime of 50, the bar gains 10 of its 1000 units a
    // second.
    heat += warm / devices.size() * deltaTime() * fullHeat / heatTime;
    progress->SetCount(heat);
    if (heat >= fullHeat) {
        finished = true;
        GameWin();
    }
}

void GameHeating::showState(std::size_t index) {
    const GameHeatingDevice& device = *devices[index];
    // The switch pulses when a tap would help: to turn off an overheated gauge or to turn on a
    // cold one.
    const bool isBoilingOver = device.IsOn() && device.IsOverheat();
    const bool isLeftCold = !device.IsOn() && device.IsCold();
    setPulsing(*heaters[index], isBoilingOver, 1.1f);
    setGlowing(*heaters[index], device.IsHeating());
    setPulsing(switchers[index]->object(), isBoilingOver || isLeftCold, 0.9f);
}
