/*
 * Keeps one OpenAL device and context for the process, opened either for playback or as a loopback
 * device that `record` renders from. Both ways of opening end in `use`, which sets device and
 * context together or neither, so the context alone tells whether sound is open. Whichever opens
 * first stays until `closeDevice` runs, at a reset or at exit.
 */
#include "engine/audio/speaker.h"

#include "engine/base/log.h"
#include "engine/base/resets.h"
#include "engine/platform/platform.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <utility>

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool triedDevice = false;

void closeDevice() {
    if (!context)
        return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

/// Every channel has gone with the world and the films by then.
const Resets::Entry closeAndForget(Resets::Stage::platform, [] {
    closeDevice();
    triedDevice = false;
});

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
    static const bool closesAtExit = std::atexit(closeDevice) == 0;
    (void)closesAtExit;
}

} // namespace

void Speaker::open() {
    // `triedDevice` is set before the other tests, so a call without an audience also uses up the
    // one attempt until the next reset.
    if (!std::exchange(triedDevice, true) && !isOpen() && Platform::current().hasAudience())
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
    // Starts as zeros, which is silence, and stays so when nothing is open. A `count` of 100 gives
    // 200 values.
    std::vector<std::int16_t> samples(count * channels);
    if (isOpen())
        alcRenderSamplesSOFT(device, samples.data(), count);
    return samples;
}
