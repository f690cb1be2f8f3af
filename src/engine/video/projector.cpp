/*
 * Plays a film by decoding its pictures ahead of time and showing each when the elapsed time
 * reaches it, with the sound running in a channel of its own. The constructor decodes the first
 * picture, `putUp` turns it into the texture, and `advance` and `seek` then update that same
 * texture, so `putUp` has to come before them. Pictures and sound are tied together by `elapsed`,
 * which counts from the first picture.
 */
#include "engine/video/projector.h"

#include "engine/video/ffmpeg.h"

namespace {

// Opens a decoder merely to look: a film whose sound cannot be opened counts as silent and still
// plays its pictures.
bool holdsSound(const MediaBytes& bytes) {
    try {
        return Decoder(bytes, Decoder::Track::sound).length() > 0;
    } catch (const MediaError&) {
        return false;
    }
}

} // namespace

void Projector::Free::operator()(SwsContext* converter) const {
    ffmpeg().sws_freeContext(converter);
}

void Projector::Free::operator()(AVFrame* frame) const {
    ffmpeg().av_frame_free(&frame);
}

Projector::Projector(std::string filmName, MediaBytes film)
    : name(std::move(filmName)), bytes(std::move(film)), pictures(bytes, Decoder::Track::picture),
      upcoming(pictures.next()), hasSound(holdsSound(bytes)) {
    if (!upcoming)
        throw MediaError("it has no pictures");
    // A file's first picture need not be stamped zero, so its time is kept and taken off the later
    // ones.
    firstPictureTime = pictures.timeOf(*upcoming);
    firstPicture = toImage(*upcoming);
}

void Projector::putUp() {
    screen = Texture::fromImage(std::move(*firstPicture), name);
    screen->hasMipmaps = false;
    firstPicture.reset();
}

int Projector::frameCount() const {
    return static_cast<int>(pictures.stream().nb_frames);
}

float Projector::frameRate() const {
    return static_cast<float>(frameCount()) / length();
}

bool Projector::advance(float seconds) {
    // Opened at the first step after construction or a seek, so that it starts from the current
    // position.
    if (hasSound && !sound)
        sound.emplace(name, bytes, elapsed);
    if (sound)
        sound->feed({});
    elapsed += seconds;
    showPictureAt(elapsed);
    return elapsed < length();
}

void Projector::pause() {
    if (sound)
        sound->pause();
}

void Projector::seek(float seconds) {
    elapsed = std::clamp(seconds, 0.0f, length());
    sound.reset();
    // Let go before the decoder moves, so that no old frame is left here if the seek throws.
    upcoming = nullptr;
    // The decoder counts in the file's own time, hence the first picture's time is added back.
    pictures.seek(firstPictureTime + elapsed);
    upcoming = pictures.next();
    showPictureAt(elapsed);
}

void Projector::showPictureAt(double seconds) {
    std::unique_ptr<AVFrame, Free> latest;
    // Skips to the newest picture that is due: with pictures at 0.04, 0.08 and 0.12 s and 0.1 s
    // elapsed, 0.08 is shown and 0.12 waits in `upcoming`. The ones passed over are never
    // converted. The clone holds its own reference to the picture while the decoder goes on.
    while (upcoming && pictures.timeOf(*upcoming) - firstPictureTime <= seconds) {
        latest.reset(ffmpeg().av_frame_clone(std::exchange(upcoming, nullptr)));
        upcoming = pictures.next();
    }
    if (latest)
        screen->update(toImage(*latest));
}

Image Projector::toImage(const AVFrame& picture) {
    const int width = picture.width, height = picture.height;
    // The call either returns the old context or frees it and makes another, so ownership is
    // released to it first.
    converter.reset(ffmpeg().sws_getCachedContext(converter.release(), width, height,
                                                  static_cast<AVPixelFormat>(picture.format), width, height,
                                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter)
        throw MediaError("its pictures are of an unknown kind");
    const int* colours = ffmpeg().sws_getCoefficients(picture.colorspace);
    constexpr int unchanged = 1 << 16;
    // The same coefficients on both sides leave the colours' matrix alone; the output takes the
    // full range, and 1 << 16 is 1.0 in fixed point for contrast and saturation.
    ffmpeg().sws_setColorspaceDetails(converter.get(), colours, picture.color_range == AVCOL_RANGE_JPEG,
                                      colours, 1, 0, unchanged, unchanged);

    // The converter works in blocks of pixels, so it needs rows with room to spare.
    if (!converted || converted->width != width || converted->height != height)
        converted.reset(ffmpeg().av_frame_alloc());
    checkedMedia(ffmpeg().sws_scale_frame(converter.get(), converted.get(), &picture));
    Image image(width, height);
    // Rows are copied singly because `linesize` may be longer than the picture is wide.
    for (int y = 0; y < height; ++y)
        std::copy_n(reinterpret_cast<const Pixel*>(converted->data[0] + y * converted->linesize[0]), width,
                    &image.at(0, y));
    return image;
}
