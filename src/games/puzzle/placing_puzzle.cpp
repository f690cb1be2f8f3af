/*
 * Brings the pieces of a picture one by one to a random place and turn, and lets the player steer
 * each home. Init makes the pieces while they still stand solved, since that is when they note
 * their places, and measures the grid from them. A press goes through onTransform, which moves the
 * piece and lets Check test it once the sound is over. A piece in place settles through Finish,
 * whose callback is startRound, so the game runs in a circle until no piece is left and
 * gameComplete ends it.
 */
#include "games/puzzle/placing_puzzle.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "flow/cards/menu.h"
#include "games/common/show_effect.h"
#include "games/puzzle/puzzle_parts.h"

REGISTER_COMPONENT(GamePuzzleTetris_Item);
REGISTER_COMPONENT(GamePuzzleTetris);

namespace {

constexpr Vec3 aboveBoard{0, 0, -1};
constexpr float quarterTurn = 90;
constexpr float placeTolerance = 0.25f; ///< Of the diagonal of a cell.

/// A new parent for an object and its children, in the object's place.
Ref<Object> wrap(Object& cell) {
    const auto root = Object::create(cell.name() + "-root", cell.parent());
    root->setLocalPosition(cell.localPosition());
    // The children leave first, so that they end up beside the cell and not under it.
    for (const Ref<Object>& child : cell.children())
        child->setParent(root);
    cell.setParent(root);
    return root;
}

float randomGridLine(float first, float span, float step) {
    return first + step * roundHalfEven(Random::real(0, span + step / 2) / step);
}

} // namespace

// A piece.

void GamePuzzleTetris_Item::whenCreated() {
    items = GetChilds();
    for (const Ref<Object>& cell : items) {
        // Noted before the cell is raised, while the piece still stands in the solved picture.
        itemsBasePos.push_back(cell->position());
        cell->moveBy(aboveBoard);
    }
}

void GamePuzzleTetris_Item::whenStarted() {
    for (const Ref<Object>& cell : items)
        addLayer(*cell, *itemBg, 0.5f)->setLocalScale(Vec3(1));
}

void GamePuzzleTetris_Item::Enabled(bool movable) {
    enabled = movable;
    for (const Ref<Object>& cell : items)
        setTouchable(cell, movable);
}

void GamePuzzleTetris_Item::Rotate(float dAngle) {
    if (!enabled)
        return;
    // A turn of 90 from 270 comes back to 0.
    angle = std::fmod(angle + dAngle, 360.0f);
    object().setRotation(turnAboutZ(angle));
}

void GamePuzzleTetris_Item::Move(Vec2 dir) {
    if (!enabled)
        return;
    const Vec3 from = object().position();
    const Vec2 lowest{range.x, range.y};
    // The origin stops at the edge of the range, so a step beyond it changes nothing. Cells away
    // from the origin may still stick out.
    object().setPosition({glm::clamp(Vec2(from) + dir * step, lowest, lowest + range.size()), from.z});
}

bool GamePuzzleTetris_Item::OnPlace() const {
    // Each cell must be at its own place. A piece of two cells that is turned by 180 degrees can
    // cover the right squares and still fail.
    return std::ranges::equal(items, itemsBasePos, [this](const Ref<Object>& cell, Vec3 place) {
        // For cells of 1 by 1 the tolerance is about 0.35, so a piece one line off does not pass.
        return distanceXY(cell->position(), place) <= placeTolerance * glm::length(step);
    });
}

void GamePuzzleTetris_Item::Finish(float dt, Action onSettled) {
    // From here Rotate and Move do nothing, and Check turns back, so a piece settles only once.
    enabled = false;
    onComplete = std::move(onSettled);
    for (const Ref<Object>& cell : items) {
        // The copy of itemBg that whenStarted has added.
        const Ref<Object> cover = cell->child(0);
        tween(cover).scaleTo(Vec3(1.1f)).seconds(dt);
        Tween& fade = tween(cover).fadeTo(0).seconds(dt).ease(Ease::linear);
        // All fades last equally long, so the last cell reports for the whole piece; onSettled
        // must run once, as it brings the next piece.
        if (cell == items.back())
            fade.then(this, &GamePuzzleTetris_Item::onFinishComplete);
    }
}

void GamePuzzleTetris_Item::onFinishComplete() {
    for (const Ref<Object>& cell : items)
        cell->moveBy(-aboveBoard);
    onComplete();
}

// Set-up.

void GamePuzzleTetris::Init() {
    // The wrapping has to be done before the component is added, because the component lists its
    // cells at that moment.
    for (const Ref<Object>& child : GetChilds(required(itemsContainer)))
        items.push_back((itemClear ? child : wrap(*child))->add<Item>());
    measureGrid();
    for (const Ref<Item>& item : items) {
        item->range = range;
        item->step = step;
        item->itemBg = itemBg;
        item->object().setActive(false);
    }

    buttonOk = bindButton("button-ok", &GamePuzzleTetris::onGameWin);
    buttonLeft = bindButton("button-left", &GamePuzzleTetris::onLeft);
    buttonRight = bindButton("button-right", &GamePuzzleTetris::onRight);
    buttonUp = bindButton("button-up", &GamePuzzleTetris::onUp);
    buttonDown = bindButton("button-down", &GamePuzzleTetris::onDown);
    buttonRotate = bindButton("button-rotate", &GamePuzzleTetris::onRotate);
    if (buttonOk)
        buttonOk->setActive(false);
}

void GamePuzzleTetris::measureGrid() {
    // Throws when there are no pieces, or when the first has no cells.
    const Vec2 first = items.at(0)->GetItems().at(0)->position();
    Vec2 lowest = first, highest = first;
    for (const Ref<Item>& item : items) {
        for (const Ref<Object>& cell : item->GetItems()) {
            const Vec2 place = cell->position();
            lowest = glm::min(lowest, place);
            highest = glm::max(highest, place);
            // The step is the smallest gap to the first cell that is not zero: from x = 0, cells
            // at 2 and 4 give 2. Cells of one column must therefore share exactly the same x, as a
            // tiny difference would become the step.
            for (const int axis : {0, 1})
                if (const float gap = std::abs(place[axis] - first[axis]); gap > 0)
                    step[axis] = step[axis] > 0 ? std::min(step[axis], gap) : gap;
        }
    }
    range = {lowest.x, lowest.y, highest.x - lowest.x, highest.y - lowest.y};
    Log::info("range=({}, {}, {}, {}) step=({}, {})", range.x, range.y, range.width, range.height, step.x,
              step.y);
    // randomGridLine divides by the step, and dropAtRandom needs a second line to shift a piece
    // to.
    if (step.x == 0 || step.y == 0)
        throw std::runtime_error("the puzzle needs two rows and two columns");
}

Ref<Object> GamePuzzleTetris::bindButton(const std::string& name, void (GamePuzzleTetris::*operation)()) {
    const Ref<Object> button = findWithNameDeep(name);
    Menu::attachTapAction(button, {this, operation});
    return button;
}

void GamePuzzleTetris::StartGame() {
    Game::StartGame();
    startRound();
}

// A new piece.

void GamePuzzleTetris::startRound() {
    // This also runs when a piece has settled, and the game may have ended in the meantime.
    if (!started)
        return;
    if (items.empty())
        return gameComplete();
    currItem = Random::pick(items);
    std::erase(items, currItem);
    currItem->object().setActive(true);
    dropAtRandom();
    // Only after dropAtRandom, whose OnPlace test reads the places of the cells; the larger scale
    // would spread them.
    itemAppear(currItem->object());
}

void GamePuzzleTetris::dropAtRandom() {
    Object& piece = currItem->object();
    piece.setX(randomGridLine(range.x, range.width, step.x));
    piece.setY(randomGridLine(range.y, range.height, step.y));
    currItem->Move({}); // The draw can round up to one line beyond the range.
    if (buttonRotate) {
        handRotateButtonTo(piece);
        currItem->Rotate(quarterTurn * Random::integer(0, 4));
    }
    // A piece is tested only after a press, so one that landed solved would just lie there. It
    // goes one step aside on both axes, right and up unless it is already at that edge.
    if (currItem->OnPlace()) {
        const Vec3 place = piece.position();
        currItem->Move({place.x < range.x + range.width ? 1 : -1, place.y < range.y + range.height ? 1 : -1});
    }
}

void GamePuzzleTetris::handRotateButtonTo(Object& piece) {
    // Check may have left it fading out.
    Tweens::stop(buttonRotate);
    buttonRotate->setParent(piece);
    // In front of the cells, which are raised by 1.
    buttonRotate->setLocalPosition({0, 0, -1.5f});
    buttonRotate->setLocalScale(Vec3(1));
    buttonRotate->setActive(true);
    SetAlpha(buttonRotate, 1);
}

void GamePuzzleTetris::itemAppear(Object& obj) {
    const Vec3 scale = obj.localScale();
    obj.setLocalScale(scale * 3.0f);
    tween(obj).scaleTo(scale).seconds(0.2f).ease(Ease::easeOutExpo);
}

// Steering.

void GamePuzzleTetris::onRotate() {
    onTransform({}, quarterTurn);
}

void GamePuzzleTetris::onTransform(Vec2 dir, float angle) {
    if (!isPlaying())
        return;
    currItem->Rotate(angle);
    currItem->Move(dir);
    const Sound& clip = angle == 0 ? moveAudio : rotateAudio;
    // From the piece, so that a press does not cut short the sound of its settling.
    currItem->playAudio(clip);
    // Each press starts a check of its own. It tests the piece that is current when the sound
    // ends, wherever later presses have brought it.
    startTask(IECheck(clip->length()));
}

Task GamePuzzleTetris::IECheck(float delay) {
    co_await Wait::seconds(delay);
    Check();
}

void GamePuzzleTetris::Check() {
    if (!started || !currItem->Enabled() || !currItem->OnPlace())
        return;
    playAudio(placeAudio);
    if (buttonRotate) {
        // Taken off the piece, so that it fades by itself and can be handed to the next one.
        buttonRotate->setParent(object());
        tween(buttonRotate).fadeTo(0).seconds(placeAudio->length());
    }
    showEffect("stars", object(), currItem->object().position());
    SendMessage(onPlacedMessage);
    currItem->Finish(placeAudio->length(), {this, &GamePuzzleTetris::startRound});
}

void GamePuzzleTetris::gameComplete() {
    playAudio(completeAudio);
    SendMessage(onCompleteMessage);
    if (!buttonOk)
        return GameWin();
    buttonOk->setActive(true);
    for (const Ref<Object>& part :
         {buttonLeft, buttonRight, buttonUp, buttonDown, buttonRotate, required(itemsContainer)})
        if (part)
            part->setActive(false);
    // With started false, checks that are still waiting do nothing. GameWin is left to the tap on
    // the button.
    finished = true;
    started = false;
}
