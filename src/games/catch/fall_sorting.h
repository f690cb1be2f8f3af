#pragma once

#include "core/randomizer.h"
#include "flow/game.h"

class ProgressBar;

/// Each item owns the lane in which the scene puts it. One at a time falls, starting in another's
/// lane, and the player moves it left and right so that it lands in its own.
class GameFallSorting : public Game {
public:
    std::string itemsContainer;
    int countMax = 30; ///< Rounds.
    int failCountMax = 5;
    float topDY = 100; ///< How far above the screen a fall starts.
    float timeMax = 5; ///< Seconds of the first fall; the later ones shrink towards `timeMin`.
    float timeMin = 3;
    float nextRoundDelay = 1;

    // After a right landing the book moves to that lane and the reader follows. Both may be missing.
    std::string bookName = "BOOK";
    std::string readerName = "READER";
    float readerMoveTime = 0.5f;

    Sound onCorrectAudio;
    Sound onWrongAudio;
    std::string onNextRoundMessage;
    std::string onCorrectMessage;
    std::string onWringMessage;
    std::string onReaderMoveMessage;
    std::string onReadMessage; ///< When the reader has arrived; at once without a book.
    COMPONENT(GameFallSorting, Game, itemsContainer, countMax, failCountMax, topDY, timeMax, timeMin,
              nextRoundDelay, bookName, readerName, readerMoveTime, onCorrectAudio, onWrongAudio,
              onNextRoundMessage, onCorrectMessage, onWringMessage, onReaderMoveMessage, onReadMessage)

    int currStars() override;

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }

private:
    void onLeft() { steer(-1); }
    void onRight() { steer(1); }
    void steer(int lanes);

    void nextRound();
    Task nextRound(float delay);
    /// Any lane but that one.
    int getRandomN(int indexExclude) const;
    float getCurrTime() const;
    Vec2 getTopPos() const;
    void placeToTop(int index);

    void onBottom();
    void celebrate(Vec3 landing);
    void moveReaderTo(float x, float dt);
    void onMoveReaderComplete() { SendMessage(onReadMessage); }

    std::vector<Ref<Object>> items;   ///< Item i owns lane i.
    std::vector<Vec3> itemsBasePoses; ///< Where each lands, in the world.
    Ref<ProgressBar> progressBar;
    Ref<Object> book;
    Ref<Object> bookReader;
    Randomizer rndItemIndex;
    Vec2 topPos;
    int itemsCount = 0; ///< Rounds played.
    int failCount = 0;
    int currItemIndex = -1;
    int prevItemIndex = -1;
    int currN = -1;           ///< The lane that the falling item is in.
    float currTime = -1;      ///< Seconds of this fall.
    float startItemTime = -1; ///< Below 0 while nothing falls.
};
