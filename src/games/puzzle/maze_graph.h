#pragma once

#include "engine/scene/object.h"
#include "games/puzzle/maze_node.h"

#include <deque>

/// The paths of a maze, made from numbered scene objects and a list of the links between them.
/// It owns the vertices.
class MazeGraph {
public:
    MazeGraph() = default;
    MazeGraph(const MazeGraph&) = delete;

    /// Each link is two numbers, as in "3-7". The linked objects become children of `controller`.
    /// Throws for a link that makes no sense.
    void build(Object& controller, std::vector<Ref<Object>> vertices,
               const std::vector<std::string>& lineNames);

    /// Where the first link begins.
    Node* start() const { return nodes; }
    /// Whether the vertex is that of the object with the highest number.
    bool isGoal(const Node* node) const { return lastNode && node->name == lastNode->name; }
    Node* getNearestNode(Vec3 pos) const { return nodes->GetNearestNode(pos); }
    void calcYFarNear(float& yNear, float& yFar) const;

    /// The first neighbour that lies less than 45 degrees off `dir`, even if a later one fits better.
    static Node* getNodeTo(const Node* nodeFrom, Vec2 dir);
    /// The first of two new vertices that are linked only to each other.
    Node* createLoopNode(Vec3 p1, std::string name1, Vec3 p2, std::string name2);

private:
    static std::vector<std::string> getIndexStrs(const std::string& str);
    static std::vector<int> getIndexes(const std::string& str);
    Ref<Object> getObjNode(int index) const;
    void link(const Object& from, const Object& to, Node::List& nodeList);
    /// Merges the vertices that share a point, and returns the first.
    static Node* buildNodes(const Node::List& nodeList);
    static void addNode(Node::List& list, Node* node);
    void findGoal();

    std::deque<Node> storage;
    std::vector<Ref<Object>> objNodes; ///< By their numbers.
    Node* nodes = nullptr;
    Node* lastNode = nullptr;
};
