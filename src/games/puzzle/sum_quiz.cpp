/*
 * Builds yes-or-no rounds about a sum shown in pictures. nextRound announces a round and, after an
 * optional delay, nextRoundGo lays the two addends and a third set that is either their true sum
 * or a falseClaim. An answer counts only when roundStarted and roundBuilt are both set. endRound
 * then ends the game or starts nextRoundPrepare, which waits for the sound and leads back to
 * nextRound.
 */
#include "games/puzzle/sum_quiz.h"

#include "behaviours/message_match.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"

REGISTER_COMPONENT(GameMathSumm);

namespace {

/// Returns the pictures of the new set.
std::vector<Ref<Object>> laySet(const std::string& proto, Ref<Object> place) {
    const Ref<Object> set = Templates::createAt(proto, place->position(), place->rotation());
    set->setParent(place);
    return set->children();
}

void showPicture(Ref<Object> item, const std::string& name) {
    // An empty name leaves the template's own picture in place.
    if (!name.empty())
        item->get<SpriteTextureMap2D>()->setPictureName(name.find(".png") == name.npos ? name + ".png"
                                                                                       : name);
}

} // namespace

void GameMathSumm::Init() {
    places = PUBLIC::SortByIndex(required(placesContainer)->children());
    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(maxCount, 0);
    failCount.begin(maxFailCount, interFace);
    Menu::attachTapAction(object(), "button-yes", duringPlay(&GameMathSumm::onYes));
    Menu::attachTapAction(object(), "button-no", duringPlay(&GameMathSumm::onNo));
}

void GameMathSumm::StartGame() {
    Game::StartGame();
    nextRound();
    roundStarted = true;
}

void GameMathSumm::CatchMessage_This(const std::string& message) {
    if (matches(message, messageToStartRound))
        roundStarted = true;
}

// Rounds.

Task GameMathSumm::nextRoundPrepare(float delay) {
    co_await Wait::seconds(delay);
    nextRound();
}

void GameMathSumm::nextRound() {
    SendMessage(onNextRoundMessage);
    // During this wait roundBuilt is still false, so a tap on either button is ignored.
    if (nextRoundDelay > 0)
        startTask(nextRound(nextRoundDelay));
    else
        nextRoundGo();
}

Task GameMathSumm::nextRound(float delay) {
    co_await Wait::seconds(delay);
    nextRoundGo();
}

void GameMathSumm::nextRoundGo() {
    for (const Ref<Object>& place : places)
        Delete(place->child(0));

    // A total needs a template of its size: with maxValue 5 and four templates, top is 4. It must
    // come to at least 2, one picture for each addend.
    const int top = std::min(maxValue, static_cast<int>(setProtos.size()));
    Log::debug("n3max={}", top);
    // The upper bound is exclusive. With top at 5 the total is 2 to 5; for a total of 5, a is 1 to
    // 4, which leaves b at least 1.
    const int total = Random::integer(2, top + 1);
    const int a = Random::integer(1, total);
    const int b = total - a;
    const std::string first = Random::pick(itemPicNames);
    const std::string second = Random::pick(itemPicNames);
    currCorrectState = roundHalfEven(Random::real(0, 1));

    // Template 0 holds one picture, hence the minus one.
    createSet(places.at(0), first, a - 1);
    createSet(places.at(1), second, b - 1);
    const Claim claim = currCorrectState > 0 ? Claim{a, b, total} : falseClaim(a, b, first == second);
    createSet(places.at(2), first, claim.first, second, claim.second, claim.size);

    roundBuilt = true;
    if (messageToStartRound.empty())
        roundStarted = true;
    Log::info("nextRound n1={} n2={} n3={} correct={}", a, b, total, currCorrectState);
}

GameMathSumm::Claim GameMathSumm::falseClaim(int a, int b, bool samePicture) const {
    const int total = a + b;
    // The lot is 0 to 6. For a = 2 and b = 3, lot 1 claims 1 and 3 of 4, and lot 2 claims 2 and 2
    // of 4. The other lots add a picture if a larger template exists: 3 and 3 of 6 for lot 4,
    // otherwise 2 and 4 of 6.
    const int lot = Random::integer(0, 7);
    if (lot == 1)
        return {a - 1, b, total - 1};
    if (lot == 2)
        return {a, b - 1, total - 1};
    if (total < std::ssize(setProtos))
        return lot == 4 ? Claim{a + 1, b, total + 1} : Claim{a, b + 1, total + 1};
    // No set is larger, so one picture changes its kind, or else some go missing.
    if (!samePicture)
        return lot == 6 ? Claim{a + 1, b - 1, total} : Claim{a - 1, b + 1, total};
    // With one kind of picture, trading one for another would still show the true sum, so the set
    // itself shrinks to between 1 and total - 1 pictures.
    return {a, b, Random::integer(1, total)};
}

void GameMathSumm::createSet(Ref<Object> place, const std::string& itemPicName, int n) {
    for (const Ref<Object>& item : laySet(setProtos.at(n), place))
        showPicture(item, itemPicName);
}

void GameMathSumm::createSet(Ref<Object> place, const std::string& itemPicName1, int count1,
                             const std::string& itemPicName2, int count2, int n) {
    Log::debug("pic1={} count1={} pic2={} count2={} n={}", itemPicName1, count1, itemPicName2, count2, n);
    const auto others = getStrs(itemPicNames, {itemPicName1, itemPicName2});
    const auto items = laySet(setProtos.at(n - 1), place);
    // The set's size cuts the counts short: with counts 2 and 3 and three pictures, two get the
    // first name and one gets the second.
    for (int i = 0; i < std::ssize(items); ++i)
        showPicture(items[i], i < count1            ? itemPicName1
                              : i < count1 + count2 ? itemPicName2
                                                    : Random::pick(others));
}

std::vector<std::string> GameMathSumm::getStrs(std::vector<std::string> strs,
                                               const std::vector<std::string>& strRemove) {
    // strs is a copy, so itemPicNames itself keeps its names.
    for (const std::string& unwanted : strRemove)
        std::erase(strs, unwanted);
    return strs;
}

// Answers.

void GameMathSumm::answer(bool yes) {
    if (!roundStarted || !roundBuilt)
        return;
    // Cleared at once, so that further taps do nothing until the next round is both built and
    // started.
    roundStarted = roundBuilt = false;
    if (yes == (currCorrectState > 0))
        onCorrect();
    else
        onWrong();
}

void GameMathSumm::onCorrect() {
    SendMessage(onCorrectMessage);
    showEffect("stars", object(), places[2]->position(), 0.7f);
    progressBar->SetCount(++currCount);
    endRound(onCorrectAudio);
}

void GameMathSumm::onWrong() {
    SendMessage(onWrongMessage);
    // A cross takes the index of the round and SetCount the number of rounds done: after three
    // rounds a wrong answer marks 3, while a right one sets 4. Both use up a round.
    progressBar->SetCross(currCount++);
    failCount.add();
    endRound(onWrongAudio);
}

void GameMathSumm::endRound(const Sound& sound) {
    playAudio(sound);
    finished = failCount.isUsedUp() || currCount >= maxCount;
    // Tested before the win, so a last round that also uses up the mistakes is lost.
    if (failCount.isUsedUp())
        GameFail();
    else if (finished)
        GameWin(currStars(), "mistakes", failCount.count());
    else
        startTask(nextRoundPrepare(lengthOf(sound)));
}
