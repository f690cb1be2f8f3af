/*
 * Deals rounds of one right item among wrong ones and keeps a score that goes up or down with the
 * picks. StartRound fills the cells and opens the round; onTap scores the first pick and starts
 * NextRound, which waits for the sound and then wins or deals again. Items are only lent to the
 * cells: clearCells takes them back before a new deal, and the lists made in Init still tell right
 * from wrong.
 */
#include "games/puzzle/pick_one.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameSelectFrom);

namespace {

constexpr float fadeInTime = 0.5f;
constexpr float pickRise = 300;

} // namespace

void GameSelectFrom::Init() {
    cells = cellsContainer->children();
    for (const Ref<Object>& cell : cells) {
        makeTouchable(cell)->onTapActionExternId = duringPlay(&GameSelectFrom::onTap);
        SetAlpha(cell, 0);
    }
    // Listed once, because dealing moves the items out of these containers.
    itemsCorrect = itemsCorrectContainer->children();
    itemsWrong = itemsWrongContainer->children();
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(maxCount, 0);
}

void GameSelectFrom::StartGame() {
    Game::StartGame();
    StartRound();
}

void GameSelectFrom::StartRound() {
    // This comes first, since an item of the last round may be drawn again, and onTap takes child
    // 0 of a cell for its item.
    clearCells();
    const int cellCount = static_cast<int>(cells.size());
    auto items = getRandomList(itemsWrong, cellCount - 1);
    items.push_back(rndCorrect.pick(itemsCorrect));

    Randomizer freeCells(cellCount);
    for (const Ref<Object>& item : items) {
        item->setParent(cells[freeCells.GetRandom()]);
        item->setLocalPosition({0, 0, -1});
        item->setActive(true);
    }
    for (const Ref<Object>& cell : cells) {
        SetAlpha(cell, 0);
        tween(cell).fadeTo(1).seconds(fadeInTime);
    }
    awaitsPick = true;
}

Task GameSelectFrom::NextRound(float delay) {
    co_await Wait::seconds(delay);
    if (count >= maxCount)
        GameWin();
    else if (started)
        StartRound();
}

void GameSelectFrom::clearCells() {
    for (const Ref<Object>& cell : cells) {
        for (const Ref<Object>& item : cell->children()) {
            Tweens::stop(item); // The rest of its rise would pull it out of its next cell.
            item->setParent(object());
            item->setActive(false);
        }
    }
}

std::vector<Ref<Object>> GameSelectFrom::getRandomList(std::vector<Ref<Object>> objs, int count) {
    Random::shuffle(objs);
    // With fewer objects than asked for, a plain resize would add empty handles.
    objs.resize(std::min<std::size_t>(count, objs.size()));
    return objs;
}

int GameSelectFrom::getIndex(const std::vector<Ref<Object>>& objs, Ref<Object> obj) {
    return indexOfId(objs, obj->id());
}

void GameSelectFrom::onTap(int id) {
    const Ref<Object> item = findObjectById(cells, id)->child(0);
    // The item is tested first, so a tap on an empty cell does not use up the round's pick.
    if (!item || !std::exchange(awaitsPick, false))
        return;
    const bool isCorrect = getIndex(itemsCorrect, item) >= 0;
    // A wrong pick takes 4 to 3, but leaves 0 at 0.
    count = isCorrect ? count + 1 : std::max(0, count - 1);
    finished = count >= maxCount;
    SendMessage(isCorrect ? onCorrectMessage : onWrongMessage);

    showEffect(isCorrect ? "stars" : "puff", object(), item->position());
    tween(item).moveBy({0, pickRise, 0});
    for (const Ref<Object>& cell : cells)
        tween(cell).fadeTo(0);

    progress->SetCount(count);
    const Sound& sound = isCorrect ? onCorrectAudio : onWrongAudio;
    playAudio(sound);
    if (finished) {
        // GameWin still waits in NextRound for the sound, but the stars are worked out now, at the
        // pick.
        stopClockIn(lengthOf(sound));
        keepWin(starsByTime());
    }
    startTask(NextRound(lengthOf(sound)));
}
