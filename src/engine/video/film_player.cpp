/*
 * Leads a film from fetching (`arriving`) to prepared (`projector`) to playing. `eachFrame` makes
 * each transition that can fail, so a `MediaError` from opening, seeking or decoding ends in one
 * place.
 */
#include "engine/video/film_player.h"

#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "engine/video/film_file.h"
#include "engine/video/projector.h"

REGISTER_COMPONENT(FilmPlayer);

void FilmPlayer::prepare() {
    stop();
    arriving = std::make_shared<FilmFile>(source, downloadSeconds);
}

void FilmPlayer::play() {
    if (!arriving && !projector)
        prepare();
    playing = true;
    // Only noted here, since a seek can throw and `run` is called where that is caught.
    rewindDue = projector && projector->position() > 0;
}

void FilmPlayer::stop() {
    arriving.reset();
    projector.reset();
    playing = false;
}

Asset<Texture> FilmPlayer::texture() const {
    return projector ? projector->texture() : nullptr;
}

int FilmPlayer::frameCount() const {
    return projector ? projector->frameCount() : 0;
}

float FilmPlayer::frameRate() const {
    return projector ? projector->frameRate() : 0;
}

void FilmPlayer::eachFrame() {
    try {
        if (isPlaying())
            run();
        else if (arriving && arriving->hasArrived())
            open();
    } catch (const MediaError& failure) {
        Log::warning("The film '{}' cannot be played: {}", source, failure.what());
        // Stops before the callback, so a handler may call `prepare` or `play` again without
        // having it undone.
        stop();
        onError(failure.what());
    }
}

void FilmPlayer::open() {
    projector = std::make_shared<Projector>(source, arriving->bytes());
    projector->putUp();
    // Cleared before `onPrepared`, so a `prepare` called from there keeps its new file.
    arriving.reset();
    onPrepared();
}

void FilmPlayer::run() {
    if (std::exchange(rewindDue, false))
        projector->seek(0);
    playing = projector->advance(Time::realDelta());
}
