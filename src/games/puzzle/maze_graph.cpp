/*
 * Turns a list of links such as "3-7" into linked vertices, using the positions of numbered scene
 * objects. Building takes two passes: the links first give a rough list in which one point may
 * occur several times, then the copies are merged and each neighbour pointer is redirected to the
 * copy that was kept. The vertices live in a deque that only grows at its end, so plain pointers
 * to them stay valid as long as the graph does. The goal and the height range are read from the
 * merged vertices, so they come after the merge.
 */
#include "games/puzzle/maze_graph.h"

#include "engine/base/utf8.h"
#include "flow/public.h"

#include <stdexcept>

namespace {

Node* nodeAt(const Node::List& list, Vec3 point) {
    const auto found =
        std::ranges::find_if(list, [&](Node* node) { return Node::isNearPoints(node->point, point); });
    return found == list.end() ? nullptr : *found;
}

void join(Node* one, Node* other) {
    one->addNode(other);
    other->addNode(one);
}

} // namespace

void MazeGraph::build(Object& controller, std::vector<Ref<Object>> vertices,
                      const std::vector<std::string>& lineNames) {
    // buildNodes() returns the front of its list, which needs at least one link.
    if (lineNames.empty())
        throw std::runtime_error("the maze has no links");
    objNodes = PUBLIC::SortByIndex(std::move(vertices));
    Node::List nodeList;
    for (const std::string& line : lineNames) {
        const std::vector<int> ends = getIndexes(line);
        const Ref<Object> from = getObjNode(ends[0]), to = getObjNode(ends[1]);
        // link() reads local positions, so both objects must be below the controller first;
        // otherwise the points would be relative to their old parents.
        from->setParent(controller);
        to->setParent(controller);
        link(*from, *to, nodeList);
    }
    nodes = buildNodes(nodeList);
    findGoal();
}

// The separators are tried in this order: "3, 7" is split at the comma into "3" and " 7", and
// stoi() skips the leading blank.
std::vector<std::string> MazeGraph::getIndexStrs(const std::string& str) {
    for (const char separator : {'-', ',', ' '})
        if (str.find(separator) != str.npos)
            return Utf8::split(str, separator);
    throw std::runtime_error(fmt::format("the link '{}' has only one end", str));
}

std::vector<int> MazeGraph::getIndexes(const std::string& str) {
    std::vector<int> indexes;
    for (const std::string& part : getIndexStrs(str))
        indexes.push_back(std::stoi(part));
    return indexes;
}

Ref<Object> MazeGraph::getObjNode(int index) const {
    for (const Ref<Object>& vertex : objNodes)
        if (PUBLIC::getIndex(vertex->name()) == index)
            return vertex;
    throw std::runtime_error(fmt::format("the maze has no vertex {}", index));
}

/// Only the first ends of links are listed, so one point may get several vertices until they are merged.
void MazeGraph::link(const Object& from, const Object& to, Node::List& nodeList) {
    Node* first = nodeAt(nodeList, from.localPosition());
    Node* second = nodeAt(nodeList, to.localPosition());
    // Takes "1-2" and then "2-3": the first link lists 1 but not 2, so the second makes another
    // vertex at the point of 2. One copy knows 1, the other knows 3.
    if (!second)
        second = &storage.emplace_back(to.localPosition(), to.name());
    if (!first)
        first = nodeList.emplace_back(&storage.emplace_back(from.localPosition(), from.name()));
    join(first, second);
}

Node* MazeGraph::buildNodes(const Node::List& nodeList) {
    Node::List merged;
    for (Node* node : nodeList) {
        addNode(merged, node);
        for (Node* next : Node::List(node->nodes)) // Merging may add to the original.
            addNode(merged, next);
    }
    // Neighbour lists may still point to copies that were merged away. Each pointer moves to the
    // kept vertex at its point, which exists because all vertices went through addNode().
    for (Node* node : merged)
        for (Node*& next : node->nodes)
            next = nodeAt(merged, next->point);
    return merged.front();
}

void MazeGraph::addNode(Node::List& list, Node* node) {
    if (Node* twin = nodeAt(list, node->point))
        twin->addNodes(node->nodes);
    else
        list.push_back(node);
}

// The objects are sorted by number, so the last has the highest. If it cannot be reached from the
// start, lastNode stays null and isGoal() is false.
void MazeGraph::findGoal() {
    const std::string& goalName = objNodes.back()->name();
    for (Node* node : nodes->getNodeList()) {
        Log::debug("{} vs {}", node->name, goalName);
        if (node->name == goalName)
            lastNode = node;
    }
}

void MazeGraph::calcYFarNear(float& yNear, float& yFar) const {
    const auto [lowest, highest] =
        std::ranges::minmax(nodes->getNodeList(), {}, [](const Node* node) { return node->point.y; });
    yNear = lowest->point.y;
    yFar = highest->point.y;
    Log::debug("{} to {}", yNear, yFar);
}

Node* MazeGraph::getNodeTo(const Node* nodeFrom, Vec2 dir) {
    if (!nodeFrom)
        return nullptr;
    const float cosineOf45 = std::sqrt(0.5f);
    for (Node* next : nodeFrom->nodes) {
        const Vec3 way = unit(next->point - nodeFrom->point);
        const float lengths = glm::length(way) * glm::length(dir);
        // The first test keeps a zero divisor out and takes such a neighbour as a match. A way of
        // (3, 1) against (1, 0) gives 0.95, above 0.71, and is taken too.
        if (lengths < 1e-15f || glm::dot(way, Vec3(dir, 0)) / lengths > cosineOf45)
            return next;
    }
    return nullptr;
}

Node* MazeGraph::createLoopNode(Vec3 p1, std::string name1, Vec3 p2, std::string name2) {
    Node* first = &storage.emplace_back(p1, std::move(name1));
    join(first, &storage.emplace_back(p2, std::move(name2)));
    return first;
}
