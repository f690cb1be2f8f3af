#pragma once

#include "engine/base/math.h"

#include <string>
#include <vector>

/// A vertex of a maze's paths. It does not own its neighbours, and their order breaks every tie.
///
/// A search that finds nothing gives null or an empty list. All searches share two step counters,
/// which cut off one that runs away, so no search may start inside another.
class Node {
public:
    using List = std::vector<Node*>;

    Vec3 point; ///< In the space of the maze's controller.
    List nodes;
    std::string name; ///< Of the scene object that it was made from.

    explicit Node(Vec3 point, std::string name = "") : point(point), name(std::move(name)) {}
    Node(Vec3 point, List nodes) : point(point), nodes(std::move(nodes)) {}

    /// A `maxDist` of 0 asks for the same point, give or take rounding.
    static bool isNearPoints(Vec3 p1, Vec3 p2, float maxDist = 0);

    // Neighbours. None is linked twice.

    bool hasNode(const Node* node) const { return node && HasNode(node, nodes); }
    bool hasNode(Vec3 at) const;
    void addNode(Node* node);
    void addNodes(List nodeList);
    static bool HasNode(const Node* node, const List& nodes);
    static List& AddNode(Node* node, List& nodes);

    // Depth-first searches. They are complete for up to 499 links.

    Node* findNode(Vec3 at) { return findNode(this, at); }
    static Node* findNode(Node* enterNode, Vec3 at);
    /// Does not look beyond a vertex that matches.
    List findNodes(Vec3 at, float precision = 0) { return findNodes(this, at, precision); }
    static List findNodes(Node* enterNode, Vec3 at, float precision = 0);
    /// Every vertex that can be reached, this one first.
    List getNodeList() { return GetNodeList(this); }
    static List GetNodeList(Node* enterNode);
    Node* GetNearestNode(Vec3 pos) { return GetNearestNode(this, pos); }
    static Node* GetNearestNode(Node* nodes, Vec3 pos);

    /// The route with the fewest vertices, both ends included. In a close mesh the search may run out
    /// of steps, and gives the best that it has found by then.
    static List GetPath(Node* nodeFrom, Node* nodeTo);

    // Geometry.

    /// Pairs of points, from and to. Each link comes twice, once from each end.
    std::vector<Vec3> collectLines();
    /// The way to each neighbour, after `matrix`.
    std::vector<Vec3> CollectAxis(const Mat4& matrix) const { return CollectAxis(this, matrix); }
    static std::vector<Vec3> CollectAxis(const Node* node, const Mat4& matrix);
    /// The neighbour whose way best matches `dir`, among those less than a right angle off.
    Node* GetNodeTo(Vec3 dir, const Mat4& matrix) const;

    std::string ToString() const;

private:
    /// Counts a step; false when the search is over its limit or has been at the vertex before.
    static bool visit(Node* enterNode, List& passedNodes);
    static Node* findNode(Node* enterNode, Vec3 at, List& passedNodes);
    static List findNodes(Node* enterNode, Vec3 at, List& passedNodes, float precision);
    static void GetNodeList(Node* enterNode, List& passedNodes);
    static List GetPath(Node* nodeFrom, Node* nodeTo, List doneList);
    static void collectLines(Node* node, List& passedNodes, std::vector<Vec3>& lines);

    static inline float zzz = 0; ///< Steps of the running depth-first search.
    static inline int tmp = 0;   ///< Vertices that the running route search has expanded.
};
