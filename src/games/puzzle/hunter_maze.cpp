/*
 * Keeps hunters moving from vertex to vertex and counts the times they catch the walker.
 * startHunter picks a vertex and glides there, and the end of the glide calls it again through
 * stopHunter, so each hunter lives on a chain of tweens. Catches are tested in two places: on
 * every update for a link shared with the walker, and at the start of a leg for a walker standing
 * on that vertex. The walker stands when currNode and fromNode are equal.
 */
#include "games/puzzle/hunter_maze.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameLabirinthHunters);

namespace {
constexpr float catchDistance = 50;
/// A hunter over the walker or another hunter is this opaque, so that the child sees both: what lies
/// behind through it, and it still plainly there.
constexpr float overWalkerAlpha = 0.35f;
constexpr float overWalkerDistance = 110; ///< Scene units between their origins: a moth's size.
constexpr float fadeRate = 4;             ///< Of alpha a second.
} // namespace

void GameLabirinthHunters::Init_This() {
    catches.begin(failCountMax, interFace, required<ProgressBar>("PROGRESS-FAIL"));
    placeHunters();
}

/// Each on a vertex of its own, and none among the first fifth, which lie near the walker.
void GameLabirinthHunters::placeHunters() {
    Node::List vacant = graph.start()->getNodeList();
    for (const std::string& proto : hunterProtos) {
        const int count = static_cast<int>(vacant.size());
        // With 20 vacant vertices the index runs from 4 to 19, with 19 from 3 to 18. The max keeps
        // the first entry out even when there are fewer than five.
        const int index = Random::integer(std::max(1, count / 5), count - 1);
        Node* home = vacant.at(index);
        vacant.erase(vacant.begin() + index);

        const Ref<Object> obj = instantiate(proto);
        // The template's scale is stored before the rate for the vertex is applied below, because
        // each glide starts from the unscaled size.
        hunters.push_back({.curr_node = home, .base_scale = obj->localScale(), .obj = obj});
        obj->setLocalPosition(home->point);
        obj->setLocalScale(obj->localScale() * getScaleRate(home->point));
    }
}

void GameLabirinthHunters::StartGame() {
    Game::StartGame();
    for (Hunter& hunter : hunters)
        startHunter(hunter);
}

void GameLabirinthHunters::startHunter(Hunter& hunter) {
    // After a leg from A to B, last_node is A and curr_node is B. Before the first leg next_node
    // is null, so the hunter stays at its home.
    if (hunter.next_node)
        hunter.last_node = std::exchange(hunter.curr_node, hunter.next_node);
    hunter.next_node = getRandomNextNode(hunter);
    // A leg of (300, 200) at the speed (200, 100) takes 1.5 + 2 = 3.5 seconds.
    const Vec2 seconds = glm::abs(Vec2(hunter.next_node->point - hunter.curr_node->point)) / hunterSpeed;
    glide(*hunter.obj, hunter.next_node->point, hunter.base_scale, seconds.x + seconds.y,
          {this, [this, &hunter] { stopHunter(hunter); }});
    // A catch made on the leg just ended spares the walker a second one on arrival. The flag is
    // cleared here for the new leg. The check must follow the change of curr_node, which it
    // compares with the walker's vertex.
    if (!std::exchange(hunter.attacked, false))
        checkAttack(hunter, false);
}

/// Not back, and not where another hunter is heading, as far as there is a choice.
Node* GameLabirinthHunters::getRandomNextNode(const Hunter& hunter) const {
    Node::List onwards = hunter.curr_node->nodes;
    // At a dead end the only way is back. On the first leg there is no last_node, and the other
    // hunters' goals are ignored.
    if (!hunter.last_node || onwards.size() <= 1)
        return Random::pick(onwards);
    // This relies on links that run both ways: last_node has to be among the nodes of curr_node,
    // as erasing at the end iterator is undefined.
    onwards.erase(std::ranges::find(onwards, hunter.last_node));
    Node::List unclaimed = onwards;
    // The hunter itself is in this loop too, but its next_node still names the vertex it is on.
    for (const Hunter& other : hunters)
        std::erase(unclaimed, other.next_node);
    return Random::pick(unclaimed.empty() ? onwards : unclaimed);
}

void GameLabirinthHunters::Update_This() {
    for (Hunter& hunter : hunters) {
        if (!hunter.attacked)
            checkAttack(hunter, true);
        showWhatLiesBehind(hunter);
    }
}

bool GameLabirinthHunters::sharesLink(const Hunter& hunter) const {
    // Either direction counts, so the walker is caught both head-on and from behind.
    return (hunter.curr_node == currNode && hunter.next_node == fromNode) ||
           (hunter.curr_node == fromNode && hunter.next_node == currNode);
}

void GameLabirinthHunters::checkAttack(Hunter& hunter, bool onWay) {
    const bool meets = onWay ? sharesLink(hunter) : currNode == fromNode && currNode == hunter.curr_node;
    if (!isPlaying() || !meets || distanceXY(walkerPosition(), hunter.obj->position()) >= catchDistance)
        return;
    hunter.attacked = true;
    catches.add();
    showEffect("dizzy", object(), walkerPosition() + Vec3(0, 110, 0), 0.7f);
    // The catch that uses up the counter ends the game without the sound or the flinch.
    if (catches.isUsedUp())
        return GameFail();
    playAudio(onCatchAudio);
    flinch();
}

bool GameLabirinthHunters::isOverAnother(const Hunter& hunter) const {
    const Vec3 here = hunter.obj->position();
    return std::ranges::any_of(hunters, [&](const Hunter& other) {
        const Vec3 there = other.obj->position();
        // The nearer is drawn over the farther; of two as near, the later one.
        const bool isInFront = here.z < there.z || (here.z == there.z && &hunter > &other);
        return &other != &hunter && isInFront && distanceXY(here, there) < overWalkerDistance;
    });
}

void GameLabirinthHunters::showWhatLiesBehind(Hunter& hunter) const {
    const bool isOver =
        distanceXY(walkerPosition(), hunter.obj->position()) < overWalkerDistance || isOverAnother(hunter);
    const float step = fadeRate * deltaTime();
    // The change is limited to one step per update and cut to what is left at the end. From 1 to
    // 0.35 takes 0.65 / 4, about 0.16 seconds.
    const float alpha = std::clamp((isOver ? overWalkerAlpha : 1) - hunter.alpha, -step, step) + hunter.alpha;
    if (alpha != hunter.alpha)
        ObjBase::SetAlpha(hunter.obj, hunter.alpha = alpha);
}

void GameLabirinthHunters::onGoComplete() {
    // An item in reach comes first: a stop that picks one up doesn't go on to test for the goal.
    if (const int n = getNearestItemIndex(walkerPosition()); n >= 0) {
        removeItem(n);
        countItem();
    } else if (!graph.isGoal(currNode)) {
        if (!items.empty())
            playAudio(onStopSound);
    } else if (!itemsCollected()) {
        onIncomplete();
    } else {
        finished = true;
        GameWin(currStars(), "mistakes", catches.count());
    }
}

void GameLabirinthHunters::pauseHunter(const Hunter& hunter) {
    Tweens::pause(hunter.obj);
}

void GameLabirinthHunters::unpauseHunter(const Hunter& hunter) {
    Tweens::resume(hunter.obj);
}

void GameLabirinthHunters::Pause_This() {
    // Tweens alone drive the hunters, so pausing them is enough, and each leg later goes on from
    // where it stopped.
    std::ranges::for_each(hunters, pauseHunter);
}

void GameLabirinthHunters::Unpause_This() {
    std::ranges::for_each(hunters, unpauseHunter);
}
