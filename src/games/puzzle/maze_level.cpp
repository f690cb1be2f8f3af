/*
 * Lays out a maze in the scene and turns arrow keys and buttons into moves along its links. Set-up
 * builds the graph and then reads its height range, on which the later scales and speeds depend. A
 * press is looked up from currNode and handed to the derived level's steer(), which can set the
 * walker off with startMove(). That raises isWalking, which blocks further presses until the
 * derived level lowers it.
 */
#include "games/puzzle/maze_level.h"

#include "engine/animation/tween.h"
#include "engine/scene/templates.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"

REGISTER_COMPONENT(MazeLevel);

void MazeLevel::Init() {
    createMesh(linesNames);
    graph.calcYFarNear(yNear, yFar);
    findItems();
    buttonLeft = bindButton("button-left", &MazeLevel::onLeft);
    buttonRight = bindButton("button-right", &MazeLevel::onRight);
    buttonUp = bindButton("button-up", &MazeLevel::onUp);
    buttonDown = bindButton("button-down", &MazeLevel::onDown);
}

void MazeLevel::createMesh(const std::vector<std::string>& lineNames) {
    graph.build(object(), required(nodesContainerName)->children(), lineNames);
    const std::vector<Vec3> ends = graph.start()->collectLines();
    // The list holds from and to in turn, hence the step of two.
    for (std::size_t i = 0; i < ends.size(); i += 2)
        outLine(ends[i], ends[i + 1]);
}

void MazeLevel::outLine(Vec3 pointFrom, Vec3 pointTo) {
    if (lineProto.empty())
        return;
    constexpr Vec3 towardsViewer{0, 0, -1}; // As "up", it shows upright links as broadly as level ones.
    const Ref<Object> line = lines.emplace_back(instantiate(lineProto));
    line->setLocalPosition(pointFrom);
    // The line must be in its place before it is aimed, and the target is converted because
    // lookAt() gets a world point.
    line->lookAt(object().toWorld(pointTo), towardsViewer);
    line->setLocalScale({1, 1, glm::distance(pointFrom, pointTo)});
}

void MazeLevel::findItems() {
    if (!itemsContainer.empty())
        items = PUBLIC::SortByIndex(GetChilds(object(), itemsContainer));
    // Without a bar or without items itemsPorgress stays empty, so code that uses it must check
    // it.
    if (const auto bar = findWithNameDeep(itemsProgressName); bar && !items.empty()) {
        itemsPorgress = required<ProgressBar>(itemsProgressName);
        itemsPorgress->Init(itemsTotal(), 0);
    }
}

Ref<Object> MazeLevel::bindButton(std::string_view name, void (MazeLevel::*operation)()) {
    const Ref<Object> button = required(name);
    Menu::attachTapAction(button, {this, operation});
    return button;
}

Ref<Object> MazeLevel::instantiate(const std::string& proto) {
    const Ref<Object> instance = Templates::create(proto, object());
    if (!instance)
        throw std::runtime_error(fmt::format("there is no template '{}'", proto));
    return instance;
}

// With no current vertex the lookup gives null, so a press before the walker is placed does
// nothing.
void MazeLevel::press(Vec2 dir) {
    if (Node* nodeTo = MazeGraph::getNodeTo(currNode, dir); nodeTo && isPlaying() && !isWalking)
        steer(nodeTo, dir);
}

// Looks only at the links of currNode, so it has to run again whenever that changes.
void MazeLevel::checkButtonsState() {
    showUsable(buttonLeft, MazeGraph::getNodeTo(currNode, left));
    showUsable(buttonRight, MazeGraph::getNodeTo(currNode, right));
    showUsable(buttonUp, MazeGraph::getNodeTo(currNode, up));
    showUsable(buttonDown, MazeGraph::getNodeTo(currNode, down));
}

// With heights from 100 to 500 and a `scaleFar` of 0.5, a place at 300 is half way and gets 0.75.
// A maze that is all on one level would divide by zero, so it counts as near and gets 1.
float MazeLevel::getScaleRate(Vec3 pos) const {
    const float farness = yFar > yNear ? clamp01((pos.y - yNear) / (yFar - yNear)) : 0;
    return clamp01(mix(1.0f, scaleFar, farness));
}

// The longer side of the way picks the speed, and a tie counts as upright. For a way of (30, 40),
// a speed of 100 and a rate of 0.5 at the destination, 50 units at 50 per second take 1 second.
// When it returns false, `onComplete` is not called and isWalking is unchanged.
bool MazeLevel::startMove(Object& mover, Vec3 posTo, Vec3 baseScale, Action onComplete) {
    const Vec2 way = glm::abs(Vec2(posTo - mover.position()));
    const float rate = getScaleRate(posTo);
    const float speed = std::abs(way.x > way.y ? walkerSpeed.x : walkerSpeed.y) * rate;
    if (speed == 0)
        return false;
    const float seconds = glm::length(way) / speed;
    Log::debug("rate={} dt={}", rate, seconds);
    glide(mover, posTo, baseScale, seconds, std::move(onComplete));
    isWalking = true;
    playAudio(onGoSound);
    return true;
}

// Both tweens last equally long, so size and place arrive together. Only the move carries
// `onComplete`, so that it is not run twice.
void MazeLevel::glide(Object& mover, Vec3 posTo, Vec3 baseScale, float seconds, Action onComplete) const {
    tween(mover).scaleTo(baseScale * getScaleRate(posTo)).seconds(seconds).ease(Ease::linear);
    tween(mover).moveTo(posTo).seconds(seconds).ease(Ease::linear).then(std::move(onComplete));
}

// Needs a current vertex. The nearest vertex is found before GetPath() starts, so the two searches
// do not overlap.
Node::List MazeLevel::routeTo(const Object& thing) const {
    return Node::GetPath(currNode, currNode->GetNearestNode(thing.localPosition()));
}

/// Evenly along each link, from its first end and short of its second.
std::vector<Vec3> MazeLevel::tracePoints(const Node::List& route) const {
    std::vector<Vec3> points;
    if (tracePointProto.empty() || tracePointDist <= 0)
        return points;
    for (std::size_t leg = 1; leg < route.size(); ++leg) {
        const Vec3 from = route[leg - 1]->point, to = route[leg]->point;
        // A link of 100 with a distance of 30 gets 3 points, at 0, 33.3 and 66.7. A link shorter
        // than the distance gets none, and the division by `count` is then not reached.
        const int count = floorToInt(distanceXY(from, to) / tracePointDist);
        for (int i = 0; i < count; ++i)
            points.emplace_back(mix(Vec2(from), Vec2(to), static_cast<float>(i) / count), from.z);
    }
    return points;
}

void MazeLevel::outHelpPath(const Node::List& route, float alpha) {
    const std::vector<Vec3> points = tracePoints(route);
    // The pool must cover all points before the slots are filled. Without a template there are no
    // points, so no instance is asked for.
    while (helpPath.size() < points.size()) {
        const std::string name = fmt::format("trace-point-{}", helpPath.size());
        helpPath.emplace_back(instantiate(tracePointProto))->setName(name);
    }
    for (std::size_t slot = 0; slot < helpPath.size(); ++slot) {
        helpPath[slot]->setActive(slot < points.size());
        if (slot < points.size()) {
            helpPath[slot]->setLocalPosition(points[slot]);
            SetAlpha(helpPath[slot], alpha);
        }
    }
}
