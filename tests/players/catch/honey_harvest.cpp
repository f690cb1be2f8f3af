/*
 * Plays GameHarvestHoney by moving level by level, taking honey where there is some and dodging
 * bees. Each turn reads the climber's level afresh from the cells, makes one move at most, and
 * waits until a cell is level with the climber again.
 */
#include "games/catch/honey_harvest.h"

#include "players/catch/stepping.h"

namespace {

/// Takes the honey from the top down, and stays off the level of a bee that has left its flower.
void harvest(Play& play) {
    const auto& game = play.settings<GameHarvestHoney>();
    const auto cells = play.childrenOf(game.honeyContainer);
    const auto bees = play.childrenOf(game.beesContainer);
    const int last = static_cast<int>(cells.size()) - 1;
    const float climberY = play.find(game.persName)->position().y;
    const float perchX = bees[0]->position().x;
    // Bees and cells are paired by index, and the first bee's starting place serves as the perch
    // for all.
    const auto isRaided = [&](int cell) { return bees[cell]->position().x > perchX + 1; };
    const auto hasHoney = [](const Ref<Object>& cell) { return cell->childCount() > 0; };
    const auto heightApart = [&](const Ref<Object>& cell) { return std::abs(cell->position().y - climberY); };

    for (;; play.frame()) {
        // The climber's height was read once, so it is the cells' movement that tells the level.
        const int here = std::ranges::min_element(cells, {}, heightApart) - cells.begin();
        // With no honey anywhere this is one past the last cell, which sends the climber down
        // until the last level stops it.
        const int wanted = std::ranges::find_if(cells, hasHoney) - cells.begin();
        // One level at a time: from 3 with honey at 1, it goes to 2. Where the climber's own cell
        // has honey, `next` is not used.
        const int next = wanted < here ? here - 1 : here + 1;
        // Fleeing comes before harvesting. The last level has nothing below, so there the way out
        // is up.
        if (isRaided(here))
            tapSteps(play, here < last ? "button-down" : "button-up", 1, game.clipPersGoUp->length());
        else if (hasHoney(cells[here]))
            tapSteps(play, "button-take", 1, game.clipPersHarvest->length());
        else if (next <= last && !isRaided(next))
            tapSteps(play, next < here ? "button-up" : "button-down", 1, game.clipPersGoUp->length());
        // A slow hand's move has only just begun.
        play.waitUntil(
            [&] { return std::ranges::any_of(cells, [&](auto cell) { return heightApart(cell) < 0.1f; }); });
    }
}

const Player player("GameHarvestHoney", harvest, doNothing);

} // namespace
