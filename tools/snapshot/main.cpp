// Photographs a scene or a template without a window.

#include "app/command_line.h"
#include "app/content.h"
#include "engine/animation/clip_player.h"
#include "engine/frame.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "engine/storage/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr double frameSeconds = 1.0 / 60;

struct Options {
    std::string subject;
    std::string output;
    ScreenSize size;
    float seconds = 0;
    std::string clip;
};

// An existing `.yaml` path wins over names. After that scenes are tried before templates, so a
// name that both share gives the scene.
fs::path findSubject(const std::string& name) {
    if (name.ends_with(".yaml") && fs::exists(name))
        return fs::absolute(name);
    for (const auto kind : {Resources::Kind::scene, Resources::Kind::objectTemplate})
        if (const auto file = Resources::find(kind, name))
            return *file;
    throw std::runtime_error(fmt::format("there is no scene, template or file '{}'", name));
}

void addCamera() {
    const Ref<Object> object = Object::create("camera");
    object->setTag(Camera::mainTag);
    object->setPosition({0, 0, -500});
    object->add<Camera>()->background = {0.62f, 0.74f, 0.78f}; // Both light and dark art shows on it.
}

/// On every clip player there is, or else on the first object.
void playClip(const std::string& path, const std::vector<Ref<Object>>& tops) {
    const Clip clip = AnimationClip::load(path);
    if (!clip)
        throw std::runtime_error(fmt::format("there is no clip '{}'", path));
    // One player anywhere in the scene is enough. Otherwise the first object gets one for the loop
    // below to find; with no objects at all `at` throws and the program exits with 1.
    if (!Scene::findFirst<ClipPlayer>())
        tops.at(0)->add<ClipPlayer>();
    for (const Ref<ClipPlayer>& player : Scene::findAll<ClipPlayer>())
        player->play(clip);
}

void photograph(const Options& options) {
    Content::mount();
    const fs::path subject = findSubject(options.subject);
    // Made absolute here, so a later change of working directory would not move the picture.
    const fs::path output = fs::absolute(options.output);
    // Lives until the function returns or throws, and so outlasts every frame run below.
    const ScratchFolder throwAwayAccount;
    Headless::get().resize(options.size.width, options.size.height);

    const auto tops = Templates::build(Data::load(subject));
    if (!Camera::current())
        addCamera();
    // Runs before the clip is chosen, so that the lookup in `playClip` sees the scene as this
    // frame leaves it.
    Frame::run(frameSeconds);
    if (!options.clip.empty())
        playClip(options.clip, tops);
    // Counts down to 0 inclusive, one frame more than the time asks for: 0.5 s gives 31 frames,
    // and 0 s still gives one, so a clip has at least a frame to act before the picture is taken.
    for (int left = roundHalfEven(options.seconds / frameSeconds); left >= 0; --left)
        Frame::run(frameSeconds);
    Files::write(output, Renderer::snapshot().encodePng());
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CommandLine commandLine("Photographs a scene or a template without a window.");
    commandLine.add("subject", options.subject, "A scene, a template, or the path of a YAML file");
    commandLine.add("output", options.output, "The PNG file to write");
    commandLine.add("--size", options.size, "The size of the picture");
    commandLine.add("--seconds", options.seconds, "How long the subject runs first");
    commandLine.add("--clip", options.clip, "A clip for it to play meanwhile");
    if (const auto exitCode = commandLine.parse(argc, argv))
        return *exitCode;
    photograph(options);
    // By now the picture has been written even if errors were logged; the exit code tells the
    // caller about them.
    return Log::errorCount() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "snapshot: {}\n", failure.what());
    return 1;
}
