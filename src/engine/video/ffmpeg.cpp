#include "engine/video/ffmpeg.h"

#include "engine/audio/sample_reader.h"

#include <dlfcn.h>

void* Ffmpeg::find(const char* name) {
    // The versions whose headers we were compiled with. A search also covers what a library needs.
    static void* const libraries[] = {
        dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY),
        dlopen("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR), RTLD_LAZY),
        dlopen("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), RTLD_LAZY),
    };
    for (void* library : libraries)
        if (void* function = library ? dlsym(library, name) : nullptr)
            return function;
    throw MediaError("FFmpeg's libraries are not installed");
}

const Ffmpeg& ffmpeg() {
    static const Ffmpeg functions;
    return functions;
}
