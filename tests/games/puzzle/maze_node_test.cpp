/*
 * Builds small graphs of linked vertices and checks route finding, depth-first searches and the
 * limits that stop them on a dense graph. The order of the links matters, since it decides ties
 * and the order of a search.
 */
#include "games/puzzle/maze_node.h"

#include "support/stage.h"

#include <deque>

namespace {

using testing::ElementsAre;

/// Vertices 100 apart along x, linked both ways.
struct Graph {
    Graph(int count, const std::vector<std::pair<int, int>>& links) {
        for (int i = 0; i < count; ++i)
            nodes.emplace_back(Vec3(100 * i, 0, 0), std::to_string(i));
        for (const auto& [from, to] : links) {
            nodes[from].addNode(&nodes[to]);
            nodes[to].addNode(&nodes[from]);
        }
    }
    Node* operator[](int index) { return &nodes[index]; }

    // Links are raw pointers to these elements, and a deque does not move them as it grows at the
    // end.
    std::deque<Node> nodes;
};

TEST(MazeNode, RoutesHaveTheFewestVerticesAndTiesGoToTheEarlierLink) {
    Graph g(7, {{0, 4}, {4, 5}, {5, 3}, {0, 2}, {0, 1}, {1, 3}, {2, 3}});
    // 0-2-3 and 0-1-3 both have three vertices, and the link to 2 was added first. The link to 4
    // is older still, but 0-4-5-3 has four.
    EXPECT_THAT(Node::GetPath(g[0], g[3]), ElementsAre(g[0], g[2], g[3]));
    EXPECT_THAT(Node::GetPath(g[0], g[0]), ElementsAre(g[0]));
    EXPECT_THAT(Node::GetPath(g[0], g[6]), testing::IsEmpty());
}

TEST(MazeNode, SearchesGoDepthFirstAndNotPastAMatch) {
    Graph g(4, {{0, 1}, {1, 2}, {0, 3}, {0, 1}});
    EXPECT_EQ(g[0]->ToString(), "[name=0, point=(0.0, 0.0, 0.0), nodes={1 3 }]");
    EXPECT_THAT(g[0]->getNodeList(), ElementsAre(g[0], g[1], g[2], g[3]));
    // Vertices 1, 2 and 3 all lie within 100 of x = 200, but 2 is reached only through 1, where
    // the search stops.
    EXPECT_THAT(g[0]->findNodes({200, 0, 0}, 100), ElementsAre(g[1], g[3]));
    EXPECT_EQ(g[3]->findNode({200, 0, 0}), g[2]);
    EXPECT_EQ(g[0]->GetNearestNode({250, 0, 0}), g[2]);
    EXPECT_EQ(g[0]->collectLines().size(), 12u);
    EXPECT_EQ(g[1]->GetNodeTo({1, 5, 0}, Mat4()), g[2]);
    EXPECT_EQ(g[1]->GetNodeTo({0, 1, 0}, Mat4()), nullptr);
}

TEST(MazeNode, RunawaySearchesAreCutOffWithWhatTheyHaveFound) {
    std::vector<std::pair<int, int>> everyPair;
    for (int from = 0; from < 40; ++from)
        for (int to = 0; to < from; ++to)
            everyPair.emplace_back(from, to);
    Graph g(40, everyPair);
    const LogCapture log;
    EXPECT_FALSE(g[0]->getNodeList().empty());
    EXPECT_GT(log.count("Node: overcycling!"), 0);
    // The direct link to 39 is the last one that vertex 0 was given, yet the route is found
    // despite the cut-off.
    EXPECT_THAT(Node::GetPath(g[0], g[39]), ElementsAre(g[0], g[39]));
    EXPECT_GT(log.count("OVERFLOW!"), 0);
}

} // namespace
