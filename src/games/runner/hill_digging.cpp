/*
 * Grows hills out of a limited supply of earth and lets timed digs lower them. Each frame raises
 * the hills that are not full and takes the growth from totalValue; a hill that reaches the top
 * costs mistakes. A tap starts a dig clip, and a task lowers the hill when the clip is over. Once
 * the supply is gone, filled stops the growth, and from then on each dig checks for the win.
 */
#include "games/runner/hill_digging.h"

#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameMoxtable);

// Height changes go through here, so that both bars keep showing it.
void GameMoxtable::Hill::setHeight(float newHeight) {
    height = newHeight;
    heap->SetCount(height);
    indicator->SetCount(height);
}

void GameMoxtable::Init() {
    // Has to precede mistakes.begin, which takes the raised maxFailCount.
    correctParams();
    pers = required(persName)->getOrAdd<ClipPlayer>();
    setUpHills();
    totalValue = maxTotalValue;
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(roundHalfEven(totalValue), roundHalfEven(totalValue));
    mistakes.begin(maxFailCount, interFace, required<ProgressBar>("PROGRESS-FAIL"));
    Menu::attachTapAction(object(), "button-left-down", duringPlay(&GameMoxtable::onLeftDown));
    Menu::attachTapAction(object(), "button-left-up", duringPlay(&GameMoxtable::onLeftUp));
    Menu::attachTapAction(object(), "button-right-up", duringPlay(&GameMoxtable::onRightUp));
    Menu::attachTapAction(object(), "button-right-down", duringPlay(&GameMoxtable::onRightDown));
}

void GameMoxtable::correctParams() {
    const float easing = simpleRate(3);
    decreaseHeightRate = 2 * easing;
    maxFailCount = roundHalfEven(maxFailCount + 3 * easing);
}

void GameMoxtable::setUpHills() {
    const auto indicators = PUBLIC::SortByIndex(required(indicatorsContainer)->children());
    if (maxHillsHeight < 0)
        maxHillsHeight = indicators.at(0)->childCount();
    for (const Ref<Object>& heap : PUBLIC::SortByIndex(required(hillsContainer)->children())) {
        // Hills and indicators pair up by sorted position; at() throws if there are fewer
        // indicators than hills.
        const Hill hill{heap->get<ProgressBar>(), indicators.at(hills.size())->get<ProgressBar>()};
        hill.indicator->Init(maxHillsHeight, 0);
        hill.heap->Init(maxHillsHeight, 0);
        Log::debug("{} {}", heap->name(), hill.heap->componentType().name());
        hills.push_back(hill);
    }
}

void GameMoxtable::Update_This() {
    if (filled)
        return;
    // Checked again for each hill, since an overfill may end the level in the middle of the loop.
    for (Hill& hill : hills)
        if (!finished && hill.height < maxHillsHeight)
            grow(hill);
    if (!finished && totalValue <= 0) {
        filled = true;
        SendMessage(onFillMessage);
    }
}

void GameMoxtable::grow(Hill& hill) {
    // At a growSpeed of 0.05 a flat hill needs about 20 seconds to fill, whatever its full height;
    // the random factor keeps hills from rising in step.
    const float step = deltaTime() * growSpeed * maxHillsHeight * Random::real(0.8f, 1.2f);
    hill.setHeight(std::min<float>(maxHillsHeight, hill.height + step));
    totalValue -= step;
    progress->SetCount(totalValue);
    // Full hills are no longer grown, so this happens once for each climb to the top; a hill that
    // is dug down can overfill again.
    if (hill.height >= maxHillsHeight)
        overfill(hill);
    if (&hill == &hills.front())
        Log::debug("{}", hill.height);
}

void GameMoxtable::overfill(const Hill& hill) {
    // When more mistakes are allowed than there are hills, hills that have all grown over would leave
    // the level waiting for ever, so that costs whatever mistakes are left.
    const bool allOver =
        std::ranges::all_of(hills, [&](const Hill& one) { return one.height >= maxHillsHeight; });
    mistakes.add(allOver ? maxFailCount : 1);
    playAudio(onOverfillAudio);
    showEffect("leaves", object(), hill.heap->object().position());
    SendMessage(onOverfillMessage);
    if (mistakes.isUsedUp()) {
        finished = true;
        GameFail();
    }
}

void GameMoxtable::playAction(const Clip& clip, Side side, int hillIndex) {
    // Taps during a dig are dropped, not queued.
    if (busy)
        return;
    busy = true;
    if (flipped() != (side == Side::left))
        flip(pers->object());
    playAudio(rndAudio.pick(onActionAudios));
    PlayAnimation(pers, clip);
    // The hill goes on growing until the clip ends, and only then loses earth.
    startTask(stopAction(clip->length(), hillIndex));
}

Task GameMoxtable::stopAction(float delay, int hillIndex) {
    co_await Wait::seconds(delay);
    Log::debug("stop action");
    busy = false;
    decreaseHill(hillIndex);
}

float GameMoxtable::getDecreaseHeight() {
    // Three stars give a need of 0, two give 0.5 and fewer give 1. With a decreaseHeight of 0.2
    // and a decreaseHeightRate of 2, a dig removes 0.2, 0.4 or 0.6 of the full height.
    const float need = 1 - std::max(0.0f, (currStars() - 1) * 0.5f);
    return decreaseHeight * (decreaseHeightRate * need + 1);
}

void GameMoxtable::decreaseHill(int index) {
    Hill& hill = hills.at(index);
    hill.setHeight(std::max(0.0f, hill.height - getDecreaseHeight() * maxHillsHeight));
    showEffect(hill.height > 0 ? "puff" : "sparkles", object(), hill.heap->object().position());
    checkWin();
}

void GameMoxtable::checkWin() {
    // Flat hills do not win while earth is still to come.
    if (!filled || finished)
        return;
    float earthLeft = 0;
    for (const Hill& hill : hills)
        earthLeft += hill.height;
    Log::debug("count={}", earthLeft);
    // Rounding lets a remainder of up to half a unit, over all hills together, count as flat.
    if (roundHalfEven(earthLeft) > 0)
        return;
    finished = true;
    GameWin(currStars(), "mistakes", mistakes.count());
}
