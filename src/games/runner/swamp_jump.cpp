/*
 * The jumper stays at its height while a field of cells, the banks and at last the far shore
 * scroll down past it. A hop counts a step, jumpTo starts the tweens, and on landing shiftField
 * moves the rows in itemsField to match what is seen. checkJumperPlace then activates the cell
 * under the jumper or calls fallIn, which takes it to a cell further up. Cells call
 * checkJumperPlace too when they change, so jumperState and isWading decide whether such a call
 * matters.
 */
#include "games/runner/swamp_jump.h"

#include "behaviours/effects/burst.h"
#include "core/touch_object.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/picture.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/touchable.h"
#include "games/runner/swamp_cells.h"
#include "services/ads/banner.h"

#include <limits>
#include <numeric>

REGISTER_COMPONENT(GameSwampJump);

namespace {

/// The ring, the stars, the bar and the hearts take this much of the screen's top, in units.
constexpr float hudDepth = 140;

} // namespace

void GameSwampJump::Init() {
    correctParams();
    Menu::AttachTouchAction(object(), "button-left", {this, &GameSwampJump::onJumpLeft});
    Menu::AttachTouchAction(object(), "button-right", {this, &GameSwampJump::onJumpRight});
    buttonLeft = required("button-left");
    buttonRight = required("button-right");
    jumper = required(jumperName)->getOrAdd<ClipPlayer>();
    jumperFlipped = !jumperLeftRight;
    setJumperState(JumperState::IDLE);

    finishObject = findWithNameDeep(finishObjectName);
    finishSteps = roundHalfEven(finishObjectDist / itemsDist.y);
    // With a finishSteps of 4 the shore moves on the hops that leave 4, 3, 2, 1 and 0 steps, which
    // makes 5 rows.
    finishRowsLeft = finishSteps + 1;
    banks = GetChilds(findWithNameDeep("BANKS"));
    if (finishObject)
        for (const Ref<Object>& onShore : finishObject->children())
            if (!onShore->get<Burst>() && !inSight(topOf(*onShore)))
                SetAlpha(onShore, 0); // Those who wait on the far shore come out of the haze with it.
    initItemsField();

    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(gameStepsMax, 0);
    progressFail = required<ProgressBar>("PROGRESS-FAIL");
    fails.begin(failCountMax, hasTimeLimit() ? nullptr : interFace, progressFail);
}

void GameSwampJump::correctParams() {
    if (failsInRow() < 2)
        return;
    failCountMax += 2;
    gameStepsMax = roundHalfEven(0.75 * gameStepsMax);
}

// The field.

void GameSwampJump::initItemsField() {
    const Vec2 cellsOnScreen = TouchObject::screenSize() / itemsDist;
    if (NY <= 0)
        NY = ceilToInt(cellsOnScreen.y) + 2;
    // Columns are half of itemsDist.x apart. If 5 cells fit across the screen there are 11
    // columns, an odd number, so that column 5 is the middle one.
    if (NX <= 0)
        NX = 2 * floorToInt(cellsOnScreen.x) + 1;
    indexWay.assign(waysCount, NX / 2);
    indexJumper = {NX / 2, std::max(NY / 2 - 2, 0)};
    // Rows below the jumper start out empty. Its own row is step 0, and the ways all begin in its
    // column, so the first path cell lies under it.
    itemsField.assign(indexJumper.y, Row{std::vector<Ref<Object>>(NX)});
    for (int iy = indexJumper.y; iy < NY; ++iy)
        addRow(iy - indexJumper.y, iy);
}

void GameSwampJump::addRow(int steps, int iy) {
    itemsField.push_back(getItemsLine(steps, iy));
    // The ways move on after the row is built, one column to either side, so the next row
    // continues each path within one column.
    for (int& column : indexWay)
        column = nextIndex(column);
}

int GameSwampJump::nextIndex(int column) const {
    const int side = 1 - 2 * roundHalfEven(Random::real(0, 1));
    // A way at the border turns back: from column 0 a side of -1 leads to column 1.
    return column + side >= 0 && column + side < NX ? column + side : column - side;
}

GameSwampJump::Row GameSwampJump::getItemsLine(int steps, int iy) {
    Row row{std::vector<Ref<Object>>(NX), steps > gameStepsMax};
    if (row.isPastTheEnd)
        return row;
    const Vec3 origin = jumper->object().position();
    for (int column = 0; column < NX; ++column) {
        const Ref<Object> cell = makeCell(std::ranges::count(indexWay, column) > 0, steps);
        row.cells[column] = cell;
        if (!cell)
            continue;
        // Heights are counted from the jumper, which does not move in y, so the same sum holds for
        // the first rows and for those added after a scroll. With an itemsDist.x of 200, the
        // column right of the middle lies at 100.
        cell->setPosition({itemsDist.x / 2 * (column - NX / 2), origin.y + itemsDist.y * (iy - indexJumper.y),
                           origin.z + 10});
        if (!inSight(cell->position().y))
            SetAlpha(cell, 0); // The field comes out of the haze below the HUD, not from under it.
    }
    return row;
}

Ref<Object> GameSwampJump::makeCell(bool onPath, int steps) {
    const int index = getRandomIndex(onPath ? itemsProperties : emptyProperties, steps, !onPath);
    if (index < 0)
        return nullptr;
    const auto proto = (onPath ? itemsProtos : emptyProtos).at(index);
    const auto cell = proto->copy(object());
    cell->setName(fmt::format("{}-{}", proto->name(), Random::integer(0, 100)));
    cell->setSiblingIndex(0); // Behind the nearer rows.
    cell->setActive(true);
    return cell;
}

// In a property, x and z bound the steps at which the prototype is due, a negative z leaving the
// end open, and y is its weight. Prototypes not due keep an entry of 0, so that the index still
// fits the list of prototypes.
int GameSwampJump::getRandomIndex(const std::vector<Vec3>& properties, int steps, bool null_available) {
    if (properties.empty())
        return -1;
    std::vector<float> weights;
    for (const Vec3& property : properties) {
        const bool isDue = property.x <= steps && (steps <= property.z || property.z < 0);
        weights.push_back(isDue ? property.y : 0);
    }
    // What the prototypes leave of the draw is the share of open water.
    float draw =
        Random::real(0, std::accumulate(weights.begin(), weights.end(), null_available ? 1.0f : 0.0f));
    // Open water weighs 1. With weights of 0.5 and 0.5 the draw runs up to 2: 0.8 passes the
    // first, leaves 0.3 and takes the second, while 1.5 passes both and gives -1.
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (weights[index] > 0 && draw <= weights[index])
            return index;
        draw -= weights[index];
    }
    // A path must not break off, so the first prototype serves even when none is due.
    return null_available ? -1 : 0;
}

Ref<Object> GameSwampJump::walkableAt(Place place) const {
    // A column beside the field counts as water, so a hop over the border ends as a fall.
    if (place.x < 0 || place.x >= NX)
        return nullptr;
    const auto cell = itemsField.at(place.y).cells[place.x];
    return cell && cell->tag() == GameSwampJump_Item::walkableTag ? cell : nullptr;
}

std::optional<GameSwampJump::Place> GameSwampJump::getNearestItem(int column, int row) const {
    column = std::clamp(column, 0, NX - 1);
    // Nearer rows go before nearer columns, and at the same distance the right side goes before
    // the left.
    for (; row < NY; ++row)
        for (int distance = 0; distance < NX; ++distance)
            for (const Place& place : {Place{column + distance, row}, Place{column - distance, row}})
                if (walkableAt(place))
                    return place;
    return std::nullopt;
}

void GameSwampJump::scrollField(int dy) {
    const auto scroll = [&](Ref<Object> thing, int rows) {
        if (thing && rows > 0)
            tween(thing).moveBy({0, -itemsDist.y * rows, 0}).seconds(jumpTime).ease(Ease::linear);
    };
    int shoreRows = 0;
    // onJump has already counted the hop by now, but a rescue moves rows without counting any.
    // Hence the cap by finishRowsLeft, which keeps the shore from sliding past its place.
    if (gameStepsMax - gameSteps <= finishSteps) {
        // Falls in the last rows bring it early, and then it waits where the jumper is.
        shoreRows = std::min(dy, finishRowsLeft);
        finishRowsLeft -= shoreRows;
    }
    const float shoreEdge = shoreEdgeAfter(itemsDist.y * static_cast<float>(shoreRows));
    for (const Row& row : itemsField)
        for (const Ref<Object>& cell : row.cells)
            if (cell && dy > 0) {
                const float by = itemsDist.y * static_cast<float>(dy);
                const float middle = cell->toWorld(Vec3(0)).y;
                if (middle - by > shoreEdge) // Past the water: the far shore lies over it.
                    tween(cell).fadeTo(0).seconds(jumpTime).ease(Ease::linear);
                else
                    fadeAsItScrolls(cell, by, quarterUp(*cell), middle);
                scroll(cell, dy);
            }
    for (const Ref<Object>& bank : banks)
        scroll(bank, dy);
    if (finishObject && shoreRows > 0)
        for (const Ref<Object>& onShore : finishObject->children())
            if (!onShore->get<Burst>())
                fadeAsItScrolls(onShore, itemsDist.y * static_cast<float>(shoreRows),
                                onShore->toWorld(Vec3(0)).y, topOf(*onShore));
    scroll(finishObject, shoreRows);
}

// The lower edge of the shore's picture once it has moved down by the given distance. Without a
// picture it is infinite, so that no cell is taken to be covered.
float GameSwampJump::shoreEdgeAfter(float by) const {
    const auto bounds = finishObject ? pictureBounds(*finishObject) : std::nullopt;
    if (!bounds)
        return std::numeric_limits<float>::infinity();
    return finishObject->toWorld(bounds->centre - bounds->size / 2.0f).y - by;
}

void GameSwampJump::fadeAsItScrolls(Ref<Object> thing, float by, float foot, float top) const {
    // On a screen 1000 high with a banner of 100 this is -400, while inSight ends at 500 - 140 =
    // 360.
    const float bottom = BANNER::heightInScene() - TouchObject::screenSize().y / 2;
    if (!inSight(top) && inSight(top - by)) // Once it has come to rest, so that it never shows under the HUD.
        tween(thing).fadeTo(1).delay(jumpTime).seconds(jumpTime).ease(Ease::linear);
    else if (foot - by < bottom) // Going below the play, or further: nothing there to stand on.
        tween(thing).fadeTo(0).seconds(jumpTime).ease(Ease::linear);
}

float GameSwampJump::quarterUp(const Object& thing) {
    const auto box = shownBox(thing);
    return box ? box->y + box->height / 4 : thing.toWorld(Vec3(0)).y;
}

float GameSwampJump::topOf(const Object& thing) {
    const auto box = shownBox(thing);
    return box ? box->y + box->height : thing.toWorld(Vec3(0)).y;
}

bool GameSwampJump::inSight(float y) {
    return y < TouchObject::screenSize().y / 2 - hudDepth;
}

void GameSwampJump::shiftField(int dy) {
    // Dropping a row in front for each one added keeps the jumper's row at indexJumper.y. This has
    // to wait until the scroll has ended, as new rows are placed where they come to rest.
    for (int iy = NY - dy; iy < NY; ++iy) {
        std::ranges::for_each(itemsField.front().cells, deleteObj);
        itemsField.pop_front();
        // gameSteps does not grow on a rescue, so the new rows then repeat step numbers and the
        // end of the paths moves further off.
        addRow(iy + gameSteps - indexJumper.y, iy);
    }
    constexpr float banksLength = 1440; // Enough for the tallest to leave and return out of sight.
    // A bank below -720 goes up by 1440 and is used again.
    for (const Ref<Object>& bank : banks)
        if (bank->position().y < -banksLength / 2) {
            bank->moveBy({0, banksLength, 0});
            bank->setSiblingIndex(0);
        }
}

// The jumper.

void GameSwampJump::onJump(int dn) {
    if (jumperState != JumperState::IDLE || !isPlaying())
        return;
    isWading = false;
    // Counted before jumpTo, because scrollField works out the shore's rows from gameSteps.
    progressBar->SetCount(++gameSteps);
    jumpTo(dn, 1, &GameSwampJump::onJumpComplete);
}

void GameSwampJump::jumpTo(int dn, int dy, void (GameSwampJump::*whenLanded)(int)) {
    // Only the column changes here; the rows come to the jumper in shiftField. A hop straight up,
    // with a dn of 0, keeps the way it faces.
    indexJumper.x += dn;
    setJumperState(JumperState::JUMP);
    if (dn != 0 && jumperFlipped != (dn < 0)) {
        flip(jumper->object());
        jumperFlipped = !jumperFlipped;
    }
    scrollField(dy);
    tween(jumper->object())
        .moveBy({itemsDist.x / 2 * dn, 0, 0})
        .seconds(jumpTime)
        .ease(Ease::linear)
        .then(this, [this, whenLanded, dy] { (this->*whenLanded)(dy); });
}

void GameSwampJump::setJumperState(JumperState state) {
    jumperState = state;
    const bool isIdle = state == JumperState::IDLE;
    setTouchable(buttonLeft, isIdle);
    setTouchable(buttonRight, isIdle);
    if (!isIdle) {
        PlayAnimation(jumper, clipJump, jumpTime);
    } else if (started || !ready) { // After the result, the scene says how the jumper takes it.
        PlayAnimation(jumper, clipIdle);
        SetAnimationSpeed(jumper, 1);
    }
}

// A rescue ends here, with neither a check of the cell nor a win; a hop goes on in onJumpComplete.
void GameSwampJump::onJumpStop(int dy) {
    shiftField(dy);
    setJumperState(JumperState::IDLE);
}

void GameSwampJump::onJumpComplete(int dy) {
    onJumpStop(dy);
    // The check may end the game through fallIn, so isPlaying is asked again before a win. The
    // last hop itself cannot fall, as gameSteps has reached gameStepsMax.
    checkJumperPlace();
    if (!isPlaying() || gameSteps < gameStepsMax)
        return;
    finished = true;
    if (hasTimeLimit())
        GameWin();
    else
        GameWin(currStars(), "mistakes", fails.count());
}

void GameSwampJump::checkJumperPlace() {
    // A call may come from a cell that the jumper has long left. It is ignored during a jump,
    // whose landing makes its own check, and in the water, where it would count the same fall
    // twice. Otherwise the present cell is looked at, and activating that again does nothing.
    if (jumperState != JumperState::IDLE || !isPlaying() || isWading)
        return;
    if (const auto cell = walkableAt(indexJumper))
        cell->getOrAdd<GameSwampJump_Item>()->Activate({this, &GameSwampJump::checkJumperPlace});
    else if (gameSteps < gameStepsMax && !itemsField.at(indexJumper.y).isPastTheEnd)
        fallIn(); // Beyond the paths, to which falls may bring it before the last hop, lies the shore.
}

void GameSwampJump::fallIn() {
    fails.add();
    playAudio(audioDamage);
    showEffect("splash", object(), jumper->object().position(), 1.3f);
    SendMessage(onWrongMessage);
    // The search starts one row up, so a rescue always scrolls the field by at least one row.
    const auto rescue = getNearestItem(indexJumper.x, indexJumper.y + 1);
    // With no cell to go to, the jumper stays in the water, idle, until the next hop clears this.
    isWading = !rescue;
    if (rescue)
        jumpTo(rescue->x - indexJumper.x, rescue->y - indexJumper.y, &GameSwampJump::onJumpStop);
    if (fails.isUsedUp()) {
        finished = true;
        GameFail();
    }
}
