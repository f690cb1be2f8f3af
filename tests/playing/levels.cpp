/*
 * Brings a test into a level and reads what its HUD and cards show. The scene is built as a
 * template with the test's changes laid over it, and a `Hand` then taps through the cards.
 */
#include "playing/levels.h"

#include "core/account.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/text/object_text.h"
#include "engine/scene/scene.h"
#include "flow/stars.h"

Ref<Game> openLevel(const std::string& scene, std::string_view changes) {
    // The template named below is looked for under "scenes/", so the folder must be mounted before
    // the build. A scene that is not found throws at `value()`.
    Resources::mount(Resources::Kind::objectTemplate,
                     Resources::find(Resources::Kind::scene, scene).value().parent_path(), "scenes/");
    Game::SetCurrLevel(LEVELS::GetLevelByVisual(scene));
    return build(fmt::format("template: scenes/{}\n{}", scene, changes))->get<Game>();
}

Ref<Game> startLevel(const std::string& scene, std::string_view changes) {
    const auto level = openLevel(scene, changes);
    Hand().choose("MENU-INTRO", "button-start");
    return level;
}

void loseBefore(const std::string& levelId, int times) {
    for (int loss = 0; loss < times; ++loss)
        ACCOUNT::AddResults(levelId, 0);
}

std::string textOf(Ref<Object> parent, std::string_view name) {
    return parent->find(name)->get<ObjectText>()->textRus;
}

std::string gaugeText() {
    return textOf(Scene::findByName("PROGRESS-CIRCLE"), "txt");
}

int fullStars(Ref<Object> parent) {
    int full = 0;
    for (int number = 1; number <= mostStars; ++number)
        full += parent->find(fmt::format("star-{}", number))->get<SpriteTextureMap2D>()->getPictureName() ==
                starPicture(true);
    return full;
}

void solveGate(Hand& hand) {
    const auto gate = hand.awaitCard("MENU-ENTER-CODE");
    const std::string question = textOf(gate, "txt-question");
    // `stoi` stops at the first character that is no digit and accepts a leading plus: "12+7"
    // gives 12, then "+7" gives 7, so the keys 1 and 9 are tapped.
    const int sum = std::stoi(question) + std::stoi(question.substr(question.find('+')));
    for (const char digit : std::to_string(sum))
        hand.tap(gate->find(std::string(1, digit)));
    hand.choose("MENU-ENTER-CODE", "OK");
}
