// The way from one scene to the next is one darkness: from the moment that a scene begins to go
// until the next comes out of the dark, the screen only dims, and a level never shows without its
// cast while a card leaves it.

#include "engine/platform/headless/headless.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/video/film.h"
#include "flow/cards/menu.h"
#include "flow/cards/stand_in.h"
#include "flow/darkness.h"
#include "flow/public.h"
#include "playing/screens.h"

#include <algorithm>
#include <functional>

namespace {

/// The mean brightness of the screen, from 0 to 255.
float brightness() {
    const Image picture = Renderer::snapshot().fittedInto({64, 48});
    double sum = 0;
    for (const Pixel& pixel : picture.pixels())
        sum += 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
    return static_cast<float>(sum / static_cast<double>(picture.pixels().size()));
}

/// Whether the scene named comes out of the darkness now.
bool comesOut(std::string_view scene) {
    return Scene::findByName(scene) && PUBLIC::DARKNESS->getAlpha() == 0;
}

/// How much brighter than at its darkest the screen became before the scene came out of the
/// darkness; `look` sees every frame until then.
float brighteningUntil(
    Hand& hand, std::string_view scene, const std::function<void()>& look = [] {}) {
    float darkest = 255, most = 0;
    const bool cameOut = hand.waitUntil([&] {
        const float now = brightness();
        darkest = std::min(darkest, now);
        most = std::max(most, now - darkest);
        look();
        return comesOut(scene);
    });
    EXPECT_TRUE(cameOut) << scene;
    return most;
}

/// Whether every puppet of the cast that no card holds is drawn whole.
bool castShows() {
    bool whole = true;
    World::get().walk(Search::active, [&](const Object& object) {
        if (StandIn::characterOf(object).empty() || object.getUpwards<Menu>())
            return;
        for (const Ref<MeshRenderer>& renderer : object.getInTree<MeshRenderer>())
            whole = whole && renderer->isEnabled();
    });
    return whole;
}

class Passages : public testing::Test {
protected:
    /// Of the brightness: more than the film's first picture differs from the darkness around it.
    static constexpr float steady = 3;

    Passages() { Headless::get().resize(512, 384); }

    Hand hand;
};

TEST_F(Passages, FromTheTitleThroughTheStoryFilmIntoLevelOneTheScreenOnlyDims) {
    launch(hand);
    passAgeScreen(hand);
    acceptConsent(hand);
    pressStart(hand);
    EXPECT_LT(brighteningUntil(hand, "scene-1"), steady) << "the title must not show again after the film";
    EXPECT_EQ(Film::history().size(), 1);
}

TEST_F(Passages, FromACardToTheMapTheScreenOnlyDimsAndTheCastStaysWhileTheCardLeaves) {
    launchIntoFirstLevel(hand);
    const Ref<Object> card = hand.awaitCard("MENU-INTRO");
    EXPECT_FALSE(castShows()) << "the card's puppets stand in for the cast";
    hand.tap(card->find("button-menu"));
    hand.frame(); // The card starts to leave in the frame after the tap.
    bool castStayed = true;
    const float most = brighteningUntil(hand, "index", [&] {
        if (Scene::findByName("scene-1"))
            castStayed = castStayed && castShows();
    });
    EXPECT_LT(most, steady) << "the level must not show between the card and the darkness";
    EXPECT_TRUE(castStayed);
}

TEST_F(Passages, WhenACardLeavesALevelToBePlayedItsCastIsThereAtOnce) {
    launchIntoFirstLevel(hand);
    const Ref<Object> card = hand.awaitCard("MENU-INTRO");
    hand.tap(card->find("button-start"));
    hand.frame();
    bool castStayed = true;
    EXPECT_TRUE(hand.waitUntil([&] {
        castStayed = castStayed && castShows();
        return !card || !card->isActive();
    }));
    EXPECT_TRUE(castStayed);
}

} // namespace
