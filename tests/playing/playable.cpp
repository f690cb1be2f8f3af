#include "playing/playable.h"

#include "engine/base/utf8.h"

namespace {

/// The entry of the controller among the components of a scene's top objects, or null. A component
/// that no class has registered, such as a misspelled controller, throws with its file and line, as
/// the scene's load would: a scene must not drop out of the list unseen.
const Data* findController(const Data& scene) {
    if (scene.isList()) {
        for (const Data& top : scene.items())
            if (const Data* controller = findController(top))
                return controller;
    } else if (const Data* components = scene.find("components")) {
        for (const Data& entry : components->entries()) {
            const std::string name = Utf8::split(entry.key(), ' ').front();
            const ComponentType* type = ComponentType::find(name);
            if (!type)
                entry.fail(fmt::format("there is no component '{}'", name));
            if (type->isA("Game"))
                return &entry;
        }
    }
    return nullptr;
}

/// The courses that the stars won before choose between, as the catapult flights name them.
int coursesOf(const Data& controller) {
    constexpr int mostStarsBefore = 2;
    const Data* names = controller.find("locationNames");
    const int named = names && names->isList() ? static_cast<int>(names->items().size()) : 1;
    return std::clamp(named, 1, mostStarsBefore + 1);
}

std::optional<Playable> describe(const std::string& scene) {
    const auto file = Resources::find(Resources::Kind::scene, scene);
    const Data* controller = file ? findController(Data::load(*file)) : nullptr;
    if (!controller)
        return {};
    std::optional<Playable> playable;
    if (const Data* own = controller->find("ownLevel"))
        playable = Playable{scene, controller->key(), readAs<RecordLevel>(*own), false};
    else if (const RecordLevel* level = LEVELS::GetLevelByVisual(scene))
        playable = Playable{scene, controller->key(), *level, true};
    if (playable)
        playable->courses = coursesOf(*controller);
    return playable;
}

} // namespace

std::vector<Playable> Playable::all() {
    std::vector<Playable> found;
    for (const RecordLevel& level : LEVELS::GetLevels()) {
        const auto playable = describe(level.visual);
        if (!playable)
            throw std::runtime_error(
                fmt::format("the scene '{}' of the story has no controller", level.visual));
        found.push_back(*playable);
    }
    for (const std::string& scene : Resources::list(Resources::Kind::scene))
        if (const auto playable = describe(scene); playable && !playable->story)
            found.push_back(*playable);
    return found;
}

Playable Playable::named(const std::string& scene) {
    const auto playable = describe(scene);
    if (!playable)
        throw std::runtime_error(fmt::format("'{}' is no playable scene", scene));
    return *playable;
}

const Player& Playable::player() const {
    for (const std::string& game : {scene, controller})
        if (const Player* player = Player::find(game))
            return *player;
    throw std::runtime_error(fmt::format("{} has no automatic player", controller));
}
