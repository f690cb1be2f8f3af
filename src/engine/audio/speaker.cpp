#include "engine/audio/speaker.h"

#include "engine/base/log.h"
#include "engine/platform/platform.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <utility>

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

void closeDevice() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
}

void use(ALCdevice* opened, const ALCint* attributes) {
    context = opened ? alcCreateContext(opened, attributes) : nullptr;
    if (!context) {
        if (opened)
            alcCloseDevice(opened);
        Log::warning("There is no sound device, so the game is silent");
        return;
    }
    device = opened;
    alcMakeContextCurrent(context);
    std::atexit(closeDevice);
}

} // namespace

void Speaker::open() {
    static bool tried = false;
    if (!std::exchange(tried, true) && !isOpen() && Platform::current().hasAudience())
        use(alcOpenDevice(nullptr), nullptr);
}

void Speaker::openForRecording() {
    constexpr ALCint format[] = {
        ALC_FREQUENCY,  rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_SHORT_SOFT, 0};
    if (!isOpen())
        use(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

bool Speaker::isOpen() {
    return context != nullptr;
}

std::vector<std::int16_t> Speaker::record(int count) {
    std::vector<std::int16_t> samples(count * channels);
    if (isOpen())
        alcRenderSamplesSOFT(device, samples.data(), count);
    return samples;
}
