#pragma once

#include "flow/game.h"
#include "games/puzzle/puzzle_parts.h"

/// The base of the puzzles whose equal pieces are dragged to their places in a picture. It has the
/// hint, the test for the solved picture and the ending; a subclass says how the pieces move.
class TilePuzzle : public Game {
public:
    Sound audioTap;
    Sound audioRelease;
    Sound audioPuzzleComplete; ///< When the finish button shows.
    Ref<Object> puzzleBorder;  ///< Optional; each piece gets a copy.
    std::string itemsContainer = "PUZZLE";
    std::string resultPictureName;
    float fadeTime = 1; ///< Seconds in which the pieces give way to the whole picture.
    std::string remixButtonName;
    std::string buttonFinishName; ///< Without this button the level is won as soon as it is solved.
    std::string onPlacedMessage;  ///< Sent when a piece has come to its own place.
    COMPONENT(TilePuzzle, Game, audioTap, audioRelease, audioPuzzleComplete, puzzleBorder, itemsContainer,
              resultPictureName, fadeTime, remixButtonName, buttonFinishName, onPlacedMessage)

    /// For each piece, the index of the place that it has now.
    std::vector<int> getSordIndexes() const;
    bool isFinish() const;

protected:
    /// The drag component of each piece, in the order of the numbers in their names.
    virtual std::vector<Ref<ObjBase>> pieces() const = 0;
    /// Where a piece rests, or is gliding to, within the pieces' node.
    virtual Vec3 placeOf(int piece) const = 0;

    void StartGame() override;

    /// Prepares the ending, and returns the pieces' objects in order, framed and with colliders.
    std::vector<Ref<Object>> setUpPieces();
    /// During play, and while the finish button waits.
    bool takesInput() const { return isPlaying() || awaitsFinishTap; }
    /// Lets the scene rejoice if the piece has its own place.
    void praiseIfPlaced(int piece);
    /// Begins the ending when the picture has just been solved. True while it is solved.
    bool checkFinish();
    /// Brings back the pieces of a solved picture.
    void undoFinish();

    std::vector<Vec3> itemsStartPos; ///< Each piece's own place.
    int currentItemId = 0;           ///< Of the piece in hand; 0 for none.

private:
    static void addPuzzleBorder(Object& item, const Object& border);
    bool isOnOwnPlace(int piece) const;
    void startHelper();
    void endHelper();
    void showWholePicture(bool whole);
    void GameWinPuzzle();
    void onTapFinish(int id);

    Ref<Object> pic;
    FinishButton buttonFinish;
    bool finish = false;
    bool awaitsFinishTap = false;
    // As they stood when the picture was solved.
    int starsPuzzle = 0;
    float timePuzzle = -1;
};
