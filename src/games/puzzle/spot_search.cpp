/*
 * Runs a search in rounds: startRound draws a book number and shows its text, and a release of a
 * spot tests whether the spots have met on that book. A hit empties the book's slot in items,
 * raises the count and starts the next round, or wins after the last book. Meanwhile Update_This
 * watches startRoundTime and plays the book's clip as a hint when waitTime has passed.
 */
#include "games/puzzle/spot_search.h"

#include "behaviours/input/drag.h"
#include "behaviours/motion/scale_pulse.h"
#include "core/text/object_info.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "flow/cards/menu_class.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameSpotSearch);

namespace {

constexpr const char* noTask = "---";
constexpr Vec3 topOfScreen{0, 384, 0};

} // namespace

void GameSpotSearch::Init() {
    spots = required(spotsContainer)->children();
    for (const Ref<Object>& spot : spots) {
        const auto drag = makeTouchable<ObjectDrag>(spot);
        drag->onTouchActionExternId = duringPlay(&GameSpotSearch::onTouchSpot);
        drag->onReleaseAction = duringPlay(&GameSpotSearch::onReleaseSpot);
    }
    items = required(itemsContainer)->children();
    countMax = static_cast<int>(items.size());
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(countMax, 0);
    rnd = Randomizer(countMax);
    showTask(noTask);
}

void GameSpotSearch::StartGame() {
    Game::StartGame();
    startRound();
}

void GameSpotSearch::startRound() {
    currN = rnd.GetRandom();
    if (const auto named = book(currN)) {
        const auto info = named->get<ObjectInfo>();
        showTask(info->getText());
        info->PlayAudio();
    } else {
        showTask(noTask);
    }
    pulseCloud();
    startRoundTime = now();
}

void GameSpotSearch::showTask(const std::string& text) {
    MenuClass::SetText(object(), "txt-task", text);
}

void GameSpotSearch::pulseCloud() {
    const Ref<Object> cloud = required("cloud-task");
    auto pulse = cloud->get<ObjectScale>();
    // The component stays on the cloud, so later rounds find it and only play it again.
    if (!pulse) {
        pulse = cloud->add<ObjectScale>();
        pulse->number = 3;
        pulse->scaleTo = 1.1f;
        pulse->scaleTime = 1;
    }
    pulse->Play();
}

void GameSpotSearch::Update_This() {
    if (!isPlaying() || startRoundTime < 0 || waitTime < 0 || now() - startRoundTime < waitTime)
        return;
    // Keeps the hint to one showing a round; startRound sets the time anew.
    startRoundTime = -1;
    playBookAnime(currN);
}

/// A spot that is dragged across the others must not pick them up.
void GameSpotSearch::onTouchSpot(int id) {
    for (const Ref<Object>& spot : spots)
        setTouchable(spot, spot->id() == id);
}

void GameSpotSearch::onReleaseSpot(int) {
    // Comes before every return, so that a failed catch also undoes what onTouchSpot switched off.
    for (const Ref<Object>& spot : spots)
        setTouchable(spot, true);
    // Spots that are still apart are no answer, so not even the wrong sound plays.
    if (!isSpotCatch())
        return;
    if (getNearBook(middleOfSpots(), catchRadius) == currN)
        catchBook();
    else
        playAudio(onWrongAudio);
}

bool GameSpotSearch::isSpotCatch() const {
    const auto areApart = [this](const Ref<Object>& one, const Ref<Object>& next) {
        return glm::distance(Vec2(one->position()), Vec2(next->position())) > catchSpotDist;
    };
    // Only neighbours in the list are compared. With catchSpotDist at 50, spots at x = 0, 40 and
    // 80 on one line count as together, though the outer two are 80 apart.
    return std::ranges::adjacent_find(spots, areApart) == spots.end();
}

Vec2 GameSpotSearch::middleOfSpots() const {
    Vec2 sum;
    for (const Ref<Object>& spot : spots)
        sum += Vec2(spot->position());
    // The division needs at least one spot; the call comes from a spot's release, so there is one.
    return sum / static_cast<float>(spots.size());
}

int GameSpotSearch::getNearBook(Vec2 pos, float radius) const {
    for (int n = 0; n < countMax; ++n)
        if (items[n] && glm::distance(Vec2(items[n]->position()), pos) < radius)
            return n;
    return -1;
}

void GameSpotSearch::catchBook() {
    // The slot is emptied and not erased, since rnd's numbers are indexes into items and must go
    // on meaning the same books.
    itemFlyOut(std::exchange(items[currN], nullptr));
    progress->SetCount(++count);
    SendMessage(onCatchMessage);
    if (count >= countMax) {
        finished = true;
        GameWin();
    } else {
        playAudio(onCatchAudio);
        startRound();
    }
}

void GameSpotSearch::itemFlyOut(Ref<Object> obj) {
    // The hint clip may still be running on the book that is about to fly. It is stopped through
    // the object, because book(currN) is already empty here.
    stopBookAnime(obj);
    obj->setZ(0);
    showEffect("sparkles", object(), obj->position());
    tween(obj).moveTo(topOfScreen);
    tween(obj).scaleTo(Vec3(0)).ease(Ease::linear);
}

void GameSpotSearch::playBookAnime(int n) {
    if (const auto anime = book(n) ? book(n)->get<ClipPlayer>() : nullptr)
        anime->play();
}

void GameSpotSearch::stopBookAnime(Ref<Object> obj) {
    if (const auto anime = obj ? obj->get<ClipPlayer>() : nullptr)
        anime->stop();
}
