/*
 * Asks for one item after another and shows the picture of each that is brought. Init() lists the
 * items, which start out of reach, hides the pictures and orders the queue; StartGame() announces
 * the first entry and opens the items to touch. A release then either leads to bring(), which
 * raises `count` and so moves the request on, or plays a wrong sound. `count` is both the score
 * and the index into `queue`, and the game is won when it reaches the queue's size.
 */
#include "games/catch/collection_queue.h"

#include "behaviours/input/drag.h"
#include "behaviours/message_match.h"
#include "core/text/object_info.h"
#include "core/text/object_text.h"
#include "engine/base/random.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameCollectionQueue);

void GameCollectionQueue::Init() {
    if (const auto informer = object().find(textInformerName))
        txtInformer = informer->get<ObjectText>();
    items = getChilds(itemsContainerName, false);
    for (const Ref<Object>& item : items)
        initItem(item);
    targets = getChilds(targetsContainerName, true);
    for (const Ref<Object>& picture : targets)
        picture->setActive(false);
    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(static_cast<int>(items.size()), 0);
    if (random)
        mixQueue(queue);
}

std::vector<Ref<Object>> GameCollectionQueue::getChilds(std::string_view parentName, bool sortByY) const {
    auto children = required(parentName)->children();
    if (sortByY)
        std::ranges::stable_sort(children, {}, [](const Ref<Object>& child) { return child->position().y; });
    return children;
}

void GameCollectionQueue::initItem(Ref<Object> item) {
    const auto drag = makeTouchable<ObjectDrag>(item);
    setTouchable(item, false);
    drag->onTapActionExtern = drag->onTouchActionExtern = duringPlay(&GameCollectionQueue::onTap);
    drag->onReleaseAction = duringPlay(&GameCollectionQueue::onRelease);
    queue.push_back(item->get<ObjectInfo>());
}

/// A repeat gives way to the next new kind, or when there is none to any later entry.
void GameCollectionQueue::mixQueue(Queue& list) {
    const int size = static_cast<int>(list.size());
    const auto isRepeat = [&list](int n) { return hasIn(list, *list[n], 0, n - 1); };
    // Entry 0 stays put, and the last is not examined because nothing comes after it to swap with.
    // For kinds A A B C, entry 1 repeats and changes places with B, giving A B A C; then entry 2
    // repeats and changes places with C, giving A B C A.
    for (int n = 1; n < size - 1; ++n) {
        if (!isRepeat(n))
            continue;
        int later = n + 1;
        while (later < size && isRepeat(later))
            ++later;
        std::swap(list[n], list[later < size ? later : Random::integer(n + 1, size)]);
    }
}

bool GameCollectionQueue::hasIn(const Queue& list, const ObjectInfo& item, int nFrom, int nTo) {
    for (int n = std::max(nFrom, 0); n <= nTo && n < std::ssize(list); ++n)
        if (list[n]->type == item.type)
            return true;
    return false;
}

void GameCollectionQueue::StartGame() {
    Game::StartGame();
    outQueue(count);
    onStart();
}

void GameCollectionQueue::CatchMessage_This(const std::string& message) {
    if (matches(message, messageToStart))
        onStart();
}

void GameCollectionQueue::onStart() {
    for (const Ref<Object>& item : items)
        setTouchable(item, true);
}

void GameCollectionQueue::onPauseStart() {
    Log::debug("{} paused", object().name());
    freeze();
}

void GameCollectionQueue::onPauseEnd() {
    Log::debug("{} unpaused", object().name());
    unfreeze();
}

void GameCollectionQueue::outQueue(int n) {
    // Without an informer queueStr is never set, so Update_This() stops before inform(), which
    // needs txtInformer.
    if (!txtInformer)
        return;
    if (n >= std::ssize(queue))
        return inform("");
    queueStr = queue[n]->getText();
    queueAudio = queue[n]->getAudio();
    inform("...");
}

// Holds an announcement back while a sound plays, such as the one bring() starts. Emptying
// queueStr as it is read makes the announcement come once.
void GameCollectionQueue::Update_This() {
    if (!isPlaying() || !queueStr || IsAudioPlaying())
        return;
    inform(*std::exchange(queueStr, std::nullopt));
    playAudio(std::exchange(queueAudio, nullptr));
}

void GameCollectionQueue::inform(const std::string& text) {
    txtInformer->setTextAll(text);
    txtInformer->redraw();
}

/// The item in hand comes to the front, and must not pick up those that it is dragged across.
void GameCollectionQueue::onTap() {
    for (const Ref<Object>& item : items) {
        if (TouchObject::isTouchID(item->id()))
            item->setZ(0);
        else
            setTouchable(item, false);
    }
}

void GameCollectionQueue::onRelease(int id) {
    // Comes before the checks so that a wrong drop, too, undoes the narrowing done by onTap().
    onStart();
    const Ref<Object> item = getItem(id);
    if (!item)
        return;
    const int index = getTargetIndex(item->name());
    // The drop may be near any waiting picture, not just the item's own. With targetRadius 100, a
    // drop 60 across and 80 up from one is exactly 100 away and counts.
    const bool hasLanded = index >= 0 && getTarget(item->position().x, item->position().y);
    if (hasLanded && item->get<ObjectInfo>()->type == queue[count]->type)
        return bring(item, index);
    playAudio(onWrongAudios);
    SendMessage(onWrongMessage);
}

void GameCollectionQueue::bring(Ref<Object> item, int targetIndex) {
    item->setActive(false);
    // The slot is emptied so that both searches pass over this picture from now on, and a second
    // item of the same name gets another one.
    const Ref<Object> picture = std::exchange(targets[targetIndex], nullptr);
    picture->setActive(true);
    showEffect("sparkles", object(), picture->position());
    progressBar->SetCount(++count);
    outQueue(count);
    // Done before the sound and message below, so the item that wins sends onFinishMessage in
    // place of onOkMessage.
    checkFinish();
    if (finished)
        return;
    playAudio(onOkAudios);
    SendMessage(onOkMessage);
}

Ref<Object> GameCollectionQueue::getTarget(float x, float y) const {
    for (const Ref<Object>& picture : targets)
        if (picture && glm::distance(Vec2(picture->position()), {x, y}) <= targetRadius)
            return picture;
    return nullptr;
}

// Of several waiting pictures with the same name it gives the lowest, since Init() sorted them by
// y.
int GameCollectionQueue::getTargetIndex(std::string_view objName) const {
    for (int index = 0; index < std::ssize(targets); ++index)
        if (targets[index] && targets[index]->name() == objName)
            return index;
    return -1;
}

void GameCollectionQueue::checkFinish() {
    if (finished || count < std::ssize(queue))
        return;
    finished = true;
    SendMessage(onFinishMessage);
    GameWin();
}
