/*
 * Walks the linked vertices of a maze to find points, list what can be reached, and work out
 * routes and directions. In the counted depth-first searches a public function resets zzz and
 * passes an empty list to a private recursion, where visit() marks a vertex before its neighbours
 * are entered, which keeps loops from running forever. The route search passes its list by value
 * instead, so each branch remembers only its own past and a vertex may occur in several candidate
 * routes. Entering a recursion directly would carry over the count of the previous search.
 */
#include "games/puzzle/maze_node.h"

#include "engine/base/log.h"

namespace {
constexpr int mostSteps = 1000;
}

bool Node::isNearPoints(Vec3 p1, Vec3 p2, float maxDist) {
    const Vec3 gap = p1 - p2;
    // The squared limit of 1e-10 means points less than 0.00001 apart. With a `maxDist` the limit
    // itself still counts as near.
    return maxDist == 0 ? glm::dot(gap, gap) < 1e-10f : glm::length(gap) <= maxDist;
}

bool Node::hasNode(Vec3 at) const {
    return std::ranges::any_of(nodes,
                               [&](const Node* node) { return node && isNearPoints(node->point, at); });
}

void Node::addNode(Node* node) {
    if (node)
        addNodes({node});
}

void Node::addNodes(List nodeList) {
    // The list is a copy, so the caller's own list stays whole. Newcomers go behind the old
    // neighbours, which keeps the order that breaks ties.
    std::erase_if(nodeList, [this](const Node* node) { return hasNode(node); });
    nodes.insert(nodes.end(), nodeList.begin(), nodeList.end());
}

bool Node::HasNode(const Node* node, const List& nodes) {
    return std::ranges::find(nodes, node) != nodes.end();
}

Node::List& Node::AddNode(Node* node, List& nodes) {
    if (!HasNode(node, nodes))
        nodes.push_back(node);
    return nodes;
}

bool Node::visit(Node* enterNode, List& passedNodes) {
    // Repeated visits count as well. Each link is tried from both ends, so 499 links take 1 + 2 *
    // 499 = 999 steps, and 500 would go over the limit.
    if (++zzz > mostSteps) {
        Log::error("Node: overcycling!");
        return false;
    }
    if (!enterNode || HasNode(enterNode, passedNodes))
        return false;
    passedNodes.push_back(enterNode);
    return true;
}

Node* Node::findNode(Node* enterNode, Vec3 at) {
    zzz = 0;
    List passedNodes;
    return findNode(enterNode, at, passedNodes);
}

Node* Node::findNode(Node* enterNode, Vec3 at, List& passedNodes) {
    if (!visit(enterNode, passedNodes))
        return nullptr;
    if (isNearPoints(enterNode->point, at))
        return enterNode;
    for (Node* next : enterNode->nodes)
        if (Node* found = findNode(next, at, passedNodes))
            return found;
    return nullptr;
}

Node::List Node::findNodes(Node* enterNode, Vec3 at, float precision) {
    zzz = 0;
    List passedNodes;
    return findNodes(enterNode, at, passedNodes, precision);
}

Node::List Node::findNodes(Node* enterNode, Vec3 at, List& passedNodes, float precision) {
    if (!visit(enterNode, passedNodes))
        return {};
    if (isNearPoints(enterNode->point, at, precision))
        return {enterNode};
    List found;
    // All branches share `passedNodes`, so a match that can be reached by two ways is listed once.
    for (Node* next : enterNode->nodes)
        std::ranges::copy(findNodes(next, at, passedNodes, precision), std::back_inserter(found));
    return found;
}

Node::List Node::GetNodeList(Node* enterNode) {
    zzz = 0;
    List passedNodes;
    GetNodeList(enterNode, passedNodes);
    return passedNodes;
}

void Node::GetNodeList(Node* enterNode, List& passedNodes) {
    if (visit(enterNode, passedNodes))
        for (Node* next : enterNode->nodes)
            GetNodeList(next, passedNodes);
}

// Of equally near vertices the one met first in the depth-first order wins.
Node* Node::GetNearestNode(Node* nodes, Vec3 pos) {
    const List all = GetNodeList(nodes);
    const auto distance = [&](const Node* node) { return glm::distance(node->point, pos); };
    return all.empty() ? nullptr : *std::ranges::min_element(all, {}, distance);
}

Node::List Node::GetPath(Node* nodeFrom, Node* nodeTo) {
    tmp = 0;
    return GetPath(nodeFrom, nodeTo, {});
}

Node::List Node::GetPath(Node* nodeFrom, Node* nodeTo, List doneList) {
    if (!nodeFrom)
        return {};
    if (nodeFrom == nodeTo)
        return {nodeFrom};
    // Ends only this branch; the callers go on with the routes they already have.
    if (tmp > mostSteps) {
        Log::info("OVERFLOW!");
        return {};
    }
    ++tmp;
    AddNode(nodeFrom, doneList);
    List best;
    for (Node* next : nodeFrom->nodes) {
        if (HasNode(next, doneList))
            continue;
        List rest = GetPath(next, nodeTo, doneList);
        // An empty list is a dead end, not a short route. In a square 1-2-3-4, going from 1 to 3,
        // the ways by 2 and by 4 are equally long, and the strict comparison keeps the neighbour
        // listed first.
        if (!rest.empty() && (best.empty() || rest.size() < best.size()))
            best = std::move(rest);
    }
    // A dead end must stay empty, or the caller would take it for a route.
    if (!best.empty())
        best.insert(best.begin(), nodeFrom);
    return best;
}

std::vector<Vec3> Node::collectLines() {
    List passedNodes;
    std::vector<Vec3> lines;
    collectLines(this, passedNodes, lines);
    return lines;
}

// Has no step limit: the list of passed vertices alone ends it. It needs neighbours that are not
// null.
void Node::collectLines(Node* node, List& passedNodes, std::vector<Vec3>& lines) {
    if (HasNode(node, passedNodes))
        return;
    passedNodes.push_back(node);
    for (const Node* next : node->nodes)
        lines.insert(lines.end(), {node->point, next->point});
    for (Node* next : node->nodes)
        collectLines(next, passedNodes, lines);
}

std::vector<Vec3> Node::CollectAxis(const Node* node, const Mat4& matrix) {
    std::vector<Vec3> axes;
    // The fourth component of 0 lets the matrix turn and scale the way without shifting it.
    if (node)
        for (const Node* next : node->nodes)
            axes.emplace_back(matrix * glm::vec4(next->point - node->point, 0));
    return axes;
}

Node* Node::GetNodeTo(Vec3 dir, const Mat4& matrix) const {
    const std::vector<Vec3> axes = CollectAxis(matrix);
    Node* best = nullptr;
    // Starting at 0 with a strict comparison rules out ways at a right angle or more, so the
    // result may be null. The length of `dir` does not matter, since it scales all scores alike.
    float bestScore = 0;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        if (const float score = glm::dot(dir, unit(axes[i])); score > bestScore) {
            bestScore = score;
            best = nodes[i];
        }
    }
    return best;
}

std::string Node::ToString() const {
    std::string names;
    for (const Node* next : nodes)
        names += next ? next->name + " " : "NULL ";
    return fmt::format("[name={}, point=({:.1f}, {:.1f}, {:.1f}), nodes={}]", name, point.x, point.y, point.z,
                       nodes.empty() ? "none" : "{" + names + "}");
}
