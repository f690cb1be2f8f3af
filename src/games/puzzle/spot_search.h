#pragma once

#include "flow/game.h"

class ProgressBar;

/// Each round names a book, and the player drags all the spots of light together onto it.
/// Nothing is a mistake, and the stars go by the clock.
class GameSpotSearch : public Game {
public:
    std::string spotsContainer = "SPOTS"; ///< Each child has an `ObjectDrag`.
    /// Each child has an `ObjectInfo`, and may have a clip as its hint.
    std::string itemsContainer = "BOOKS";
    float catchRadius = 100;  ///< The middle of the spots must be nearer than this to the book.
    float catchSpotDist = 50; ///< Neighbouring spots are together within this.
    Sound onCatchAudio;
    Sound onWrongAudio;
    std::string onCatchMessage;
    float waitTime = -1; ///< Seconds of a round before the hint; below 0 there is none.
    COMPONENT(GameSpotSearch, Game, spotsContainer, itemsContainer, catchRadius, catchSpotDist, onCatchAudio,
              onWrongAudio, onCatchMessage, waitTime)

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

private:
    void startRound();
    void showTask(const std::string& text);
    void pulseCloud();

    void onTouchSpot(int id);
    void onReleaseSpot(int id);
    bool isSpotCatch() const;
    Vec2 middleOfSpots() const;
    /// The first book within the radius; -1 when there is none.
    int getNearBook(Vec2 pos, float radius) const;
    void catchBook();
    void itemFlyOut(Ref<Object> obj);

    /// Empty for a book that has been found, and outside the list.
    Ref<Object> book(int n) const { return n >= 0 && n < std::ssize(items) ? items[n] : nullptr; }
    void playBookAnime(int n);
    void stopBookAnime(Ref<Object> obj);
    void stopBookAnime(int n) { stopBookAnime(book(n)); }

    float startRoundTime = -1; ///< Below 0 once the round's hint has played.
    Randomizer rnd;
    std::vector<Ref<Object>> spots;
    std::vector<Ref<Object>> items;
    Ref<ProgressBar> progress;
    int count = 0;
    int countMax = -1;
    int currN = -1; ///< The book that is named.
};
