/*
 * Runs a film as a `Takeover`. Step by step, a `Screening` polls the download, has an errand build
 * the `Projector`, takes it over and then advances it, until the film ends, the viewer leaves or a
 * `MediaError` is caught. A film that opens is noted in `showings`, which `history` exposes and a
 * reset empties.
 */
#include "engine/video/film.h"

#include "engine/audio/sample_reader.h"
#include "engine/base/errands.h"
#include "engine/base/log.h"
#include "engine/base/resets.h"
#include "engine/base/time.h"
#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/takeover.h"
#include "engine/video/ffmpeg.h"
#include "engine/video/film_controls.h"
#include "engine/video/film_file.h"
#include "engine/video/projector.h"

namespace Film {
namespace {

std::vector<Showing> showings;
bool headlessInFull = false;

const Resets::Entry forgetShowings(Resets::Stage::engine, [] {
    showings.clear();
    headlessInFull = false;
});

// A 1920 by 800 picture on a 1280 by 720 screen has the ratios 0.67 and 0.9. `fit` takes the
// smaller: 1280 by 533, with 93 free above and below. `fill` takes the larger: 1728 by 720,
// starting at x = -224, so the sides are cut off.
Rect placeOnScreen(Vec2 picture, Vec2 screen, Scaling scaling) {
    const Vec2 ratio = screen / picture;
    const Vec2 size =
        picture * (scaling == Scaling::fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    return {(screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y};
}

class Screening : public Takeover {
public:
    Screening(Showing what, Action whenOver)
        : showing(std::move(what)), whenOver(std::move(whenOver)),
          file(showing.source, showing.options.downloadSeconds) {
        if (showing.options.controls)
            controls.emplace();
    }

    bool step(float realSeconds) override {
        const bool goesOn = tryToGoOn(realSeconds);
        // Called outside the `try` of `tryToGoOn`, so an error thrown by the callback is not
        // mistaken for a damaged film.
        if (!goesOn)
            whenOver();
        return goesOn;
    }

    void draw(DrawList& list) override {
        list.setBackground(showing.options.background);
        if (projector) {
            const Texture& picture = *projector->texture();
            list.addRect(placeOnScreen(picture.size(), list.screenSize(), showing.options.scaling),
                         {&picture});
        }
        if (controls)
            controls->draw(list, paused, projector ? projector->position() / projector->length() : 0);
    }

private:
    bool tryToGoOn(float realSeconds) {
        const FilmControls::Wish wish = controls ? controls->read() : FilmControls::Wish{};
        if (wish.leave)
            return false;
        try {
            if (projector)
                return run(realSeconds, wish);
            openOnceArrived(realSeconds);
            return true;
        } catch (const MediaError& failure) {
            Log::warning("The film '{}' cannot be played: {}", showing.source, failure.what());
            return false;
        }
    }

    void openOnceArrived(float realSeconds) {
        // The stages stand in reverse: this branch takes what the lines below sent off in an
        // earlier step.
        if (opening) {
            projector = std::exchange(opening, {}).take();
            projector->putUp();
            showings.push_back(showing);
            return;
        }
        // The time is capped, so one long frame counts for no more than `longestFrame`.
        Download::pollAll(std::min(realSeconds, Time::longestFrame));
        if (!file.hasArrived())
            return;
        // Decoding the first picture takes tens of milliseconds, so it is done beside the game and
        // taken in the next frame.
        opening = Errands::send([name = showing.source, bytes = file.bytes()] {
            // Works on its own copies of the name and the bytes' pointer, not on the `Screening`,
            // which the viewer may leave in the meantime.
            return std::make_unique<Projector>(name, bytes);
        });
    }

    bool run(float realSeconds, const FilmControls::Wish& wish) {
        // Tested only once a projector exists, so a headless run still opens the film and notes it
        // in `showings`.
        if (!Platform::current().hasAudience() && !headlessInFull)
            return false;
        paused ^= wish.togglePause;
        // A finger resting on the bar wishes for the same place in every frame; only a changed
        // wish seeks. Letting go empties `lastGoTo`, so a new press on the same place seeks again.
        if (wish.goTo && wish.goTo != lastGoTo)
            projector->seek(*wish.goTo * projector->length());
        lastGoTo = wish.goTo;
        // The film also stands still during a drag, and goes on afterwards unless it was paused
        // before.
        if (!paused && !wish.goTo)
            return projector->advance(realSeconds);
        projector->pause();
        return true;
    }

    // Must stay declared before `file`, which is constructed from it.
    Showing showing;
    Action whenOver;
    FilmFile file;
    Errands::Errand<std::unique_ptr<Projector>> opening;
    std::unique_ptr<Projector> projector;
    std::optional<FilmControls> controls;
    std::optional<float> lastGoTo;
    bool paused = false;
};

} // namespace

void play(const std::string& source, const Options& options, Action whenOver) {
    Takeover::begin(std::make_unique<Screening>(Showing{source, options}, std::move(whenOver)));
}

void prepare(const Options& options) {
    if (options.controls)
        FilmControls{}; // They are painted once a run.
    // A static whose construction throws is constructed again at the next use, so `play` meets the
    // error anew.
    try {
        ffmpeg();
    } catch (const MediaError&) {
    }
}

void playInFullWhenHeadless(bool inFull) {
    headlessInFull = inFull;
}

const std::vector<Showing>& history() {
    return showings;
}

} // namespace Film
