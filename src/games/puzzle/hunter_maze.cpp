#include "games/puzzle/hunter_maze.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameLabirinthHunters);

namespace {
constexpr float catchDistance = 50;
/// A hunter over the walker is this opaque, so that the child sees both: the walker through it, and
/// it still plainly there.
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
        const int index = Random::integer(std::max(1, count / 5), count - 1);
        Node* home = vacant.at(index);
        vacant.erase(vacant.begin() + index);

        const Ref<Object> obj = instantiate(proto);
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
    if (hunter.next_node)
        hunter.last_node = std::exchange(hunter.curr_node, hunter.next_node);
    hunter.next_node = getRandomNextNode(hunter);
    const Vec2 seconds = glm::abs(Vec2(hunter.next_node->point - hunter.curr_node->point)) / hunterSpeed;
    glide(*hunter.obj, hunter.next_node->point, hunter.base_scale, seconds.x + seconds.y,
          {this, [this, &hunter] { stopHunter(hunter); }});
    if (!std::exchange(hunter.attacked, false))
        checkAttack(hunter, false);
}

/// Not where another hunter is heading, as far as there is a choice, and not back unless that is the
/// only way that no other hunter takes: one that followed another into a vertex would fly over it.
Node* GameLabirinthHunters::getRandomNextNode(const Hunter& hunter) const {
    Node::List unclaimed = hunter.curr_node->nodes;
    for (const Hunter& other : hunters)
        if (&other != &hunter)
            std::erase(unclaimed, other.next_node);
    if (unclaimed.empty())
        unclaimed = hunter.curr_node->nodes;
    if (Node::List onwards = unclaimed; hunter.last_node && onwards.size() > 1) {
        std::erase(onwards, hunter.last_node);
        return Random::pick(onwards);
    }
    return Random::pick(unclaimed);
}

void GameLabirinthHunters::Update_This() {
    for (Hunter& hunter : hunters) {
        if (!hunter.attacked)
            checkAttack(hunter, true);
        showWalkerThrough(hunter);
    }
}

bool GameLabirinthHunters::sharesLink(const Hunter& hunter) const {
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
    if (catches.isUsedUp())
        return GameFail();
    playAudio(onCatchAudio);
    flinch();
}

void GameLabirinthHunters::showWalkerThrough(Hunter& hunter) const {
    const bool isOver = distanceXY(walkerPosition(), hunter.obj->position()) < overWalkerDistance;
    const float step = fadeRate * deltaTime();
    const float alpha = std::clamp((isOver ? overWalkerAlpha : 1) - hunter.alpha, -step, step) + hunter.alpha;
    if (alpha != hunter.alpha)
        ObjBase::SetAlpha(hunter.obj, hunter.alpha = alpha);
}

void GameLabirinthHunters::onGoComplete() {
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
    std::ranges::for_each(hunters, pauseHunter);
}

void GameLabirinthHunters::Unpause_This() {
    std::ranges::for_each(hunters, unpauseHunter);
}
