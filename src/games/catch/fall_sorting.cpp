/*
 * Runs rounds in which one item falls from above the screen and the player shifts it between lanes
 * until it lands. StartGame stores the landing places before the first nextRound, because a round
 * reads its lanes from them. Steering changes only currN; Update_This turns that lane and the
 * elapsed time into a position, and a finished fall goes to onBottom. That scores the round and
 * then ends the level or starts the next round after a delay.
 */
#include "games/catch/fall_sorting.h"

#include "core/touch_object.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "flow/cards/menu.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "flow/stars.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameFallSorting);

void GameFallSorting::Init() {
    items = PUBLIC::SortByIndex(required(itemsContainer)->children());
    rndItemIndex = Randomizer(static_cast<int>(items.size()));
    topPos = getTopPos();
    book = object().find(bookName);
    if (book) {
        book->setActive(false);
        bookReader = required(readerName);
    }
    Menu::attachTapAction(object(), "button-left", {this, &GameFallSorting::onLeft});
    Menu::attachTapAction(object(), "button-right", {this, &GameFallSorting::onRight});
    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(countMax, 0);
    interFace->SetProgressCircle(failCountMax, failCountMax);
    interFace->SetProgressPicture("lives");
    interFace->InitStars(failCountMax, 2, 1);
}

void GameFallSorting::StartGame() {
    Game::StartGame();
    for (const Ref<Object>& item : items) {
        itemsBasePoses.push_back(item->position());
        item->setY(topPos.y);
    }
    nextRound();
}

// Clamping makes a step past the outer lane do nothing: with five lanes, a left step in lane 0
// stays in lane 0.
void GameFallSorting::steer(int lanes) {
    if (isPlaying())
        currN = std::clamp(currN + lanes, 0, static_cast<int>(items.size()) - 1);
}

void GameFallSorting::nextRound() {
    // Measured again each round, so a changed screen size still starts the fall off screen.
    topPos = getTopPos();
    if (prevItemIndex >= 0)
        placeToTop(prevItemIndex);
    prevItemIndex = currItemIndex = rndItemIndex.GetRandom(); // The bag never repeats itself at once.
    currN = getRandomN(currItemIndex);
    currTime = getCurrTime();
    items[currItemIndex]->setActive(true);
    items[currItemIndex]->setPosition({itemsBasePoses.at(currN).x, topPos.y, itemsBasePoses[currN].z});
    startItemTime = now();
    SendMessage(onNextRoundMessage);
}

Task GameFallSorting::nextRound(float delay) {
    co_await Wait::seconds(delay);
    nextRound();
}

int GameFallSorting::getRandomN(int indexExclude) const {
    const int lane = Random::integer(0, static_cast<int>(items.size()) - 1);
    // Draws from the excluded lane upwards shift by one, which skips it without a second draw:
    // with lane 2 excluded, 1, 2 and 3 become 1, 3 and 4.
    return lane >= indexExclude ? lane + 1 : lane;
}

float GameFallSorting::getCurrTime() const {
    // With the default values round one takes 5 seconds, the round after 15 played takes 4, and
    // the last, after 29, about 3.07.
    return mix(timeMax, timeMin, static_cast<float>(itemsCount) / static_cast<float>(countMax));
}

Vec2 GameFallSorting::getTopPos() const {
    return {0, TouchObject::screenSize().y / 2 + topDY};
}

void GameFallSorting::placeToTop(int index) {
    items[index]->setPosition({itemsBasePoses[index].x, topPos.y, itemsBasePoses[index].z});
}

void GameFallSorting::Update_This() {
    // A negative start time covers the delay between rounds, so one landing is not scored twice.
    if (startItemTime < 0 || !isPlaying())
        return;
    const Vec3 home = itemsBasePoses[currItemIndex];
    const float share = clamp01((now() - startItemTime) / currTime);
    items[currItemIndex]->setPosition({itemsBasePoses[currN].x, mix(topPos.y, home.y, share), home.z});
    if (share >= 1)
        onBottom();
}

void GameFallSorting::onBottom() {
    Log::debug("onBottom");
    // Read before placeToTop moves the item away, since the effects and the book need the landing
    // spot.
    const Vec3 landing = items[currItemIndex]->position();
    placeToTop(currItemIndex);
    startItemTime = -1;
    ++itemsCount;
    if (currN == currItemIndex) {
        celebrate(landing);
    } else {
        ++failCount;
        playAudio(onWrongAudio);
        showEffect("puff", object(), landing);
        SendMessage(onWringMessage);
        // Crosses count from 0, so a miss in the third round marks 2.
        progressBar->SetCross(itemsCount - 1);
    }

    // Failure is tested first, so a last round that uses up the final mistake is lost, not won.
    if (failCount >= failCountMax)
        GameFail();
    else if (itemsCount < countMax)
        startTask(nextRound(nextRoundDelay));
    else
        GameWin(currStars(), "mistakes", failCount);
}

void GameFallSorting::celebrate(Vec3 landing) {
    playAudio(onCorrectAudio);
    showEffect("hearts", object(), landing);
    SendMessage(onCorrectMessage);
    progressBar->SetCount(itemsCount);
    if (!book) {
        SendMessage(onReadMessage);
        return;
    }
    book->setX(landing.x);
    book->setActive(true);
    moveReaderTo(landing.x, readerMoveTime);
}

void GameFallSorting::moveReaderTo(float x, float dt) {
    SendMessage(onReaderMoveMessage);
    const Vec3 from = bookReader->position();
    tween(bookReader)
        .moveTo({x, from.y, from.z})
        .seconds(dt)
        .ease(Ease::linear)
        .then(this, &GameFallSorting::onMoveReaderComplete);
}

int GameFallSorting::currStars() {
    return starsForMistakes(failCount, failCountMax);
}
