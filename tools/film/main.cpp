// Plays a scene with a `Screenplay` off screen and writes what is seen and heard to a film.

#include "film_writer.h"
#include "screenplay.h"

#include "app/content.h"
#include "engine/audio/speaker.h"
#include "engine/frame.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "engine/video/projector.h"
#include "flow/story_film.h"

#include <CLI/CLI.hpp>

namespace {

/// A film comes out of the game's darkness and goes back to it, as the game shows it.
constexpr float fadeSeconds = 0.4f;

struct Job {
    std::filesystem::path scene;
    std::string output;
    std::string comment;
    int height = 768;
    std::filesystem::path stills; ///< A folder for a picture of every second, to look at; none if empty.

    /// 16:9, in even numbers of pixels.
    Image::Size size() const { return {roundHalfEven(height * 8 / 9.0) * 2, height / 2 * 2}; }
};

void addCamera() {
    const Ref<Object> camera = Object::create("camera");
    camera->setPosition({0, 0, -500});
    camera->add<Camera>();
}

/// Returns the film's length in seconds.
float setTheStage(const Job& job) {
    Content::mount();
    Headless::get().resize(job.size().width, job.size().height);
    Speaker::openForRecording();
    Templates::build(Data::load(job.scene));
    if (!Camera::current())
        addCamera();
    const Ref<Screenplay> screenplay = Scene::findFirst<Screenplay>();
    if (!screenplay)
        throw std::runtime_error("the scene has no Screenplay");
    return screenplay->length();
}

/// 0 at both ends of the film and 1 between the fades.
float presence(float time, float length) {
    return clamp01(std::min(time, length - time) / fadeSeconds);
}

/// One frame's sound, mixed down to mono.
std::vector<float> recordSound(float time, float length) {
    const auto stereo = Speaker::record(Speaker::rate / FilmWriter::frameRate);
    std::vector<float> mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const float gain = presence(time + static_cast<float>(i) / Speaker::rate, length);
        mono[i] = static_cast<float>(stereo[2 * i] + stereo[2 * i + 1]) / 65536 * gain;
    }
    return mono;
}

void record(const Job& job) {
    const int frames = std::max(1, roundHalfEven(setTheStage(job) * FilmWriter::frameRate));
    const float length = static_cast<float>(frames) / FilmWriter::frameRate;
    FilmWriter writer(job.output, job.size(), job.comment);
    if (!job.stills.empty())
        std::filesystem::create_directories(job.stills);
    float time = 0;
    const Overlay veil([&](DrawList& list) {
        const Vec2 screen = list.screenSize();
        Color veilColor = storyFilmSurround;
        veilColor.a = 1 - presence(time, length);
        list.addRect({0, 0, screen.x, screen.y}, {.color = veilColor});
    });
    for (int frame = 0; frame < frames; ++frame) {
        time = static_cast<float>(frame) / FilmWriter::frameRate;
        Frame::run(1.0 / FilmWriter::frameRate);
        if (Log::errorCount() > 0)
            throw std::runtime_error(fmt::format("the scene failed after {:.1f} s", time));
        const Image picture = Renderer::snapshot();
        if (!job.stills.empty() && frame % FilmWriter::frameRate == 0)
            Files::write((job.stills / fmt::format("{:02}.png", frame / FilmWriter::frameRate)).string(),
                         picture.encodePng());
        writer.addPicture(picture);
        writer.addSound(recordSound(time, length));
    }
    writer.finish();
}

/// Opens the film as the game will.
void report(const std::string& file) {
    const auto bytes = std::make_shared<std::string>(Resources::readFile(file).value());
    fmt::print("{}: {:.1f} s, {} KB\n", file, Projector(file, bytes).length(), bytes->size() / 1024);
}

} // namespace

int main(int argc, char** argv) {
    Job job;
    CLI::App options("Records a scene as a film.");
    options.add_option("scene", job.scene, "The scene file")->required()->check(CLI::ExistingFile);
    options.add_option("output", job.output, "The MP4 file to write")->required();
    options.add_option("--comment", job.comment, "A text to keep in the film's metadata");
    options.add_option("--height", job.height, "In pixels; 768 unless given")->check(CLI::Range(16, 2160));
    options.add_option("--stills", job.stills, "A folder to keep a picture of every second in");
    CLI11_PARSE(options, argc, argv);
    try {
        record(job);
        report(job.output);
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
        return 1;
    }
}
