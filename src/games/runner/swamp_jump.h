#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

#include <deque>

/// The jumper hops diagonally along paths that wind through a swamp, which scrolls down under it.
/// A landing off the paths is a mistake, and throws it forward onto the nearest one. A level with a
/// time limit is rated by the time, any other by the mistakes.
///
/// The children of a node "BANKS", if the scene has one, scroll along and come round again.
class GameSwampJump : public Game {
public:
    enum class JumperState { NONE, IDLE, JUMP, DAMAGE, DIE };

    int gameStepsMax = 100; ///< Hops to make.
    int failCountMax = 3;
    int waysCount = 2;
    int NX = -1;              ///< Columns; 0 or less fills the screen.
    int NY = -1;              ///< Rows, likewise.
    Vec2 itemsDist{300, 150}; ///< Between every other column, and between rows.
    // The cells of the paths, and those beside them. Each prototype has a property: the first step at
    // which it may appear, its weight, and the last step or -1. Open water has the weight 1.
    std::vector<Ref<Object>> itemsProtos;
    std::vector<Vec3> itemsProperties;
    std::vector<Ref<Object>> emptyProtos;
    std::vector<Vec3> emptyProperties;
    std::string jumperName = "JUMPER"; ///< Starts at x = 0.
    bool jumperLeftRight = true;       ///< Its picture faces right.
    float jumpTime = 0.5f;             ///< Seconds.
    Clip clipIdle;
    Clip clipJump;
    std::string finishObjectName = "FINISH"; ///< The far shore; optional.
    float finishObjectDist = 500;            ///< It scrolls for this far, and one row more.
    Sound audioDamage;
    std::string onWrongMessage;
    COMPONENT(GameSwampJump, Game, gameStepsMax, failCountMax, waysCount, NX, NY, itemsDist, itemsProtos,
              itemsProperties, emptyProtos, emptyProperties, jumperName, jumperLeftRight, jumpTime, clipIdle,
              clipJump, finishObjectName, finishObjectDist, audioDamage, onWrongMessage)

    int currStars() override { return hasTimeLimit() ? Game::currStars() : fails.stars(); }

protected:
    void Init() override;
    void onKeyboardLeft() override { onJumpLeft(); }
    void onKeyboardRight() override { onJumpRight(); }

private:
    struct Row {
        std::vector<Ref<Object>> cells; ///< By column; empty where there is open water.
        bool isPastTheEnd = false;      ///< Open water beyond the last hop, where the far shore lies.
    };
    using Place = glm::ivec2; ///< A column, and a row counted from the bottom.

    void correctParams();

    // The field.
    void initItemsField();
    void addRow(int steps, int iy);
    Row getItemsLine(int steps, int iy);
    Ref<Object> makeCell(bool onPath, int steps);
    /// -1 for no cell.
    static int getRandomIndex(const std::vector<Vec3>& properties, int steps, bool null_available);
    int nextIndex(int column) const;
    /// Empty unless a cell lies there that can carry the jumper now.
    Ref<Object> walkableAt(Place place) const;
    std::optional<Place> getNearestItem(int column, int row) const;
    void scrollField(int dy);
    void shiftField(int dy);
    /// Whether what reaches up to this height would show clear of the HUD along the top edge.
    static bool inSight(float y);
    /// What scrolls down by `by` comes out of the haze below the HUD, and fades once `foot` goes below
    /// the play: the screen's bottom edge, or the advertising banner's top. `foot` is the world
    /// height where it stands, `top` that of what must be clear of the HUD: the middle of a cell,
    /// which wants to be seen a row early, or the head of one who waits on the shore.
    void fadeAsItScrolls(Ref<Object> thing, float by, float foot, float top) const;
    /// The world height of the top of the thing's pictures.
    static float topOf(const Object& thing);
    /// The world height a quarter up the thing's pictures: below that, a quarter of it is out of sight.
    static float quarterUp(const Object& thing);
    /// The world height of the far shore's lower edge once it has scrolled down by `by`; cells whose
    /// middle lies above it are on the bank, under the shore's picture.
    float shoreEdgeAfter(float by) const;

    // The jumper.
    void onJumpLeft() { onJump(-1); }
    void onJumpRight() { onJump(1); }
    void onJump(int dn);
    void jumpTo(int dn, int dy, void (GameSwampJump::*whenLanded)(int));
    void setJumperState(JumperState state);
    void onJumpComplete(int dy);
    void onJumpStop(int dy);
    void checkJumperPlace();
    void fallIn();

    std::deque<Row> itemsField;
    std::vector<int> indexWay; ///< The column of each path in the row that comes next.
    std::vector<Ref<Object>> banks;
    Ref<Object> finishObject;
    int finishSteps = -1;
    int finishRowsLeft = 0; ///< That the far shore has still to come, down to the jumper's row.

    Ref<ClipPlayer> jumper;
    Place indexJumper; ///< The row never changes.
    JumperState jumperState = JumperState::NONE;
    bool jumperFlipped = false;
    bool isWading = false; ///< It fell in with no cell ahead, and has not hopped since.
    Ref<Object> buttonLeft;
    Ref<Object> buttonRight;

    int gameSteps = 0;
    MistakeCounter fails;
    Ref<ProgressBar> progressBar;
    Ref<ProgressBar> progressFail;
};
