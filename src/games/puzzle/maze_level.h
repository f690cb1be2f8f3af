#pragma once

#include "flow/game.h"
#include "games/puzzle/maze_graph.h"

class ProgressBar;

/// What all mazes share: the paths, four direction buttons, moves that shrink and slow down with
/// distance, numbered items and a trace along a route. The controller must stay at the origin.
class MazeLevel : public Game {
public:
    std::string nodesContainerName = "nodes"; ///< Its children are the vertices, each named with a number.
    std::vector<std::string> linesNames;      ///< The links, as in "3-7".
    std::string lineProto;      ///< A template to lay along each link: 1 long in z, and seen from its +y.
    float scaleFar = 0.5f;      ///< The scale at the highest vertex; it is 1 at the lowest.
    Vec2 walkerSpeed{100, 100}; ///< Units per second of a mostly level, and of a mostly upright move.
    Sound onGoSound;
    std::string itemsContainer;
    float itemsRadius = 100; ///< The walker's reach.
    std::string itemsProgressName = "PROGRESS";
    std::string tracePointProto; ///< A template.
    int tracePointDist = 30;
    COMPONENT(MazeLevel, Game, nodesContainerName, linesNames, lineProto, scaleFar, walkerSpeed, onGoSound,
              itemsContainer, itemsRadius, itemsProgressName, tracePointProto, tracePointDist)

protected:
    static constexpr Vec2 left{-1, 0}, right{1, 0}, up{0, 1}, down{0, -1};

    /// Builds the paths, finds the items and binds the direction buttons.
    void Init() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }
    void onKeyboardUp() override { onUp(); }
    void onKeyboardDown() override { onDown(); }

    /// A direction was pressed in which a link leads to `nodeTo`, during play and with no move under way.
    virtual void steer(Node* nodeTo, Vec2 dir) = 0;
    /// Dims the buttons that would do nothing.
    virtual void checkButtonsState();
    static void showUsable(Ref<Object> button, bool usable) { SetAlpha(button, usable ? 1 : 0.3f); }

    /// The scale of what stands there, from `scaleFar` to 1.
    float getScaleRate(Vec3 pos) const;
    /// Sets the walker off; false when its speed that way is 0.
    bool startMove(Object& mover, Vec3 posTo, Vec3 baseScale, Action onComplete);
    /// Moves evenly, and arrives at the scale that goes with the place.
    void glide(Object& mover, Vec3 posTo, Vec3 baseScale, float seconds, Action onComplete) const;
    /// An instance of a template below the controller. Throws when there is no such template.
    Ref<Object> instantiate(const std::string& proto);

    /// The route from the walker's vertex to the one nearest to an object.
    Node::List routeTo(const Object& thing) const;
    /// Lays the trace along a route; an empty one hides it.
    void outHelpPath(const Node::List& route, float alpha);
    std::vector<Vec3> collectAxis(const Node* node) const {
        return Node::CollectAxis(node, object().matrix());
    }

    int itemsTotal() const { return static_cast<int>(items.size()); }

    MazeGraph graph;
    Node* currNode = nullptr; ///< Where the walker stands, or is going.
    bool isWalking = false;
    std::vector<Ref<Object>> items; ///< By their numbers. The slot of one that was taken is empty.
    Ref<ProgressBar> itemsPorgress;
    Ref<Object> buttonLeft, buttonRight, buttonUp, buttonDown;

private:
    void createMesh(const std::vector<std::string>& lineNames);
    void outLine(Vec3 pointFrom, Vec3 pointTo);
    void findItems();
    Ref<Object> bindButton(std::string_view name, void (MazeLevel::*operation)());

    void onLeft() { press(left); }
    void onRight() { press(right); }
    void onUp() { press(up); }
    void onDown() { press(down); }
    void press(Vec2 dir);

    std::vector<Vec3> tracePoints(const Node::List& route) const;

    float yNear = 0, yFar = 0; ///< Of the lowest and the highest vertex.
    std::vector<Ref<Object>> lines;
    std::vector<Ref<Object>> helpPath; ///< Grows as needed; the spare points are switched off.
};
