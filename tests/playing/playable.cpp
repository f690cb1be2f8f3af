#include "playing/playable.h"

namespace {

/// The entry of the controller among the components of a scene's top objects, or null.
const Data* findController(const Data& scene) {
    if (scene.isList()) {
        for (const Data& top : scene.items())
            if (const Data* controller = findController(top))
                return controller;
    } else if (const Data* components = scene.find("components")) {
        for (const Data& entry : components->entries())
            if (const ComponentType* type = ComponentType::find(entry.key()); type && type->isA("Game"))
                return &entry;
    }
    return nullptr;
}

std::optional<Playable> describe(const std::string& scene) {
    const auto file = Resources::find(Resources::Kind::scene, scene);
    const Data* controller = file ? findController(Data::load(*file)) : nullptr;
    if (!controller)
        return {};
    if (const Data* own = controller->find("ownLevel"))
        return Playable{scene, controller->key(), readAs<RecordLevel>(*own), false};
    if (const RecordLevel* level = LEVELS::GetLevelByVisual(scene))
        return Playable{scene, controller->key(), *level, true};
    return {};
}

} // namespace

std::vector<Playable> Playable::all() {
    std::vector<Playable> found;
    for (const RecordLevel& level : LEVELS::GetLevels())
        if (const auto playable = describe(level.visual))
            found.push_back(*playable);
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
