/*
 * Locates the game's folders from the program's own path and registers each with the engine under
 * the kind of resource it holds. It goes before opening a scene.
 */
#include "app/content.h"

#include "engine/base/resources.h"

namespace fs = std::filesystem;

namespace {

fs::path programFolder() {
    // On Linux this link names the running program, however it was started. `read_symlink` throws
    // if it cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace

fs::path Content::folder() {
    return programFolder() / "sources";
}

void Content::mount() {
    using enum Resources::Kind;
    const fs::path content = folder();
    Resources::mount(scene, content / "scenes");
    Resources::mount(scene, content / "scenes/extra");
    Resources::mount(objectTemplate, content / "templates");
    Resources::mount(clip, content / "clips");
    Resources::mount(sound, content / "sound");
    Resources::mount(sound, content / "voice", "sounds/");
    Resources::mount(film, content / "films");
    Resources::mount(text, content / "resources", "json/");
    Resources::mount(settings, content);

    // Beside `sources`, not within it, so `folder()` does not lead here.
    const fs::path baked = programFolder() / "baked";
    Resources::mount(material, baked / "materials", "materials/");
    Resources::mount(texture, baked / "textures");
    Resources::mount(text, baked / "text");
    Resources::mount(font, baked / "fonts");
}
