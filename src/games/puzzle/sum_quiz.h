#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

class ProgressBar;

/// A yes-or-no quiz: does the third set hold exactly the pictures of the first two together?
class GameMathSumm : public Game {
public:
    std::string messageToStartRound; ///< When set, each round but the first waits for it.
    int maxValue = 5;                ///< The largest total.
    std::string placesContainer = "PLACES";
    std::vector<std::string> setProtos; ///< Templates of 1, 2, 3 ... pictures.
    std::vector<std::string> itemPicNames;
    int maxCount = 15; ///< Rounds.
    int maxFailCount = 5;
    Sound onCorrectAudio; ///< The next round waits until it is over, as it does for the other.
    Sound onWrongAudio;
    std::string onCorrectMessage;
    std::string onWrongMessage;
    std::string onNextRoundMessage;
    float nextRoundDelay = 0; ///< Seconds from that message until the sets change.
    COMPONENT(GameMathSumm, Game, messageToStartRound, maxValue, placesContainer, setProtos, itemPicNames,
              maxCount, maxFailCount, onCorrectAudio, onWrongAudio, onCorrectMessage, onWrongMessage,
              onNextRoundMessage, nextRoundDelay)

    int currStars() override { return failCount.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void CatchMessage_This(const std::string& message) override;

private:
    /// How many pictures of each addend's kind the third set has, and how many in all.
    struct Claim {
        int first, second, size;
    };

    Task nextRoundPrepare(float delay);
    void nextRound();
    Task nextRound(float delay);
    void nextRoundGo();
    Claim falseClaim(int a, int b, bool samePicture) const;

    /// From template `n`, so of `n` + 1 pictures.
    void createSet(Ref<Object> place, const std::string& itemPicName, int n);
    /// Of `n` pictures; those beyond the two counts are of other kinds.
    void createSet(Ref<Object> place, const std::string& itemPicName1, int count1,
                   const std::string& itemPicName2, int count2, int n);
    static std::vector<std::string> getStrs(std::vector<std::string> strs,
                                            const std::vector<std::string>& strRemove);

    void onYes() { answer(true); }
    void onNo() { answer(false); }
    void answer(bool yes);
    void onCorrect();
    void onWrong();
    void endRound(const Sound& sound);

    std::vector<Ref<Object>> places; ///< The two addends, then the claim.
    int currCorrectState = -1;       ///< 1 for a true claim and 0 for a false one.
    Ref<ProgressBar> progressBar;
    int currCount = 0;
    MistakeCounter failCount;
    // An answer needs both, and clears both. They may come in either order.
    bool roundStarted = false;
    bool roundBuilt = false;
};
