#pragma once

#include "core/levels.h"
#include "core/obj_base.h"

#include <optional>
#include <string>

class Camera;
class Interface;
enum class BannerResult;

/// The base of every level and screen. It sits at the top of its scene and runs the scene's life:
/// set-up, fade in, intro card, play with pauses and a clock, the result, and the hand-over.
///
/// Three things hold for every level without its doing anything: it ends only once; under a card
/// it stands still, `now()` included; and what goes through `duringPlay` counts only during play.
class Game : public ObjBase {
public:
    static constexpr const char* MESSAGE_RESTART_GAME = "MESSAGE_RESTART_GAME";
    static constexpr const char* MESSAGE_NEXT_GAME = "MESSAGE_NEXT_GAME";
    static constexpr const char* MESSAGE_MAIN_MENU = "MESSAGE_MAIN_MENU";
    static constexpr const char* MESSAGE_OPEN_GAME = "MESSAGE_OPEN_GAME";
    static constexpr const char* MESSAGE_OTHER_APPS = "MESSAGE_OTHER_APPS";

    static int pauseCount; ///< The number of open cards.
    static Ref<Camera> mainCam;
    static Ref<Game> currGame;
    static const RecordLevel* currLevel; ///< Null on screens that no level came before.

    std::optional<RecordLevel> ownLevel; ///< The record of a scene that is not in the level table.
    Sound soundEnvironment;              ///< Loops for as long as the scene lasts.
    Sound soundStart;                    ///< A voice at the start of play, over lowered music.
    Sound soundWin;
    Sound soundFail;
    std::string messageToStart; ///< For subclasses.
    std::string messageToWin;
    std::string messageToFail;
    std::string onGoMessage; ///< Sent after the fade in.
    std::string onStartMessage;
    std::string onFinishMessage; ///< For subclasses.
    std::string onWinMessage;
    std::string onFailMessage;
    std::string onKillMessage; ///< The hand-over, sent just before the scene is deleted.
    bool interfaceOn = true;   ///< Has a HUD and, as a level, an intro card.
    COMPONENT(Game, ObjBase, ownLevel, soundEnvironment, soundStart, soundWin, soundFail, messageToStart,
              messageToWin, messageToFail, onGoMessage, onStartMessage, onFinishMessage, onWinMessage,
              onFailMessage, onKillMessage, interfaceOn)

    static const RecordLevel* GetCurrLevel() { return currLevel; }
    static void SetCurrLevel(const RecordLevel* level) { currLevel = level; }
    static Ref<Game> GetPage() { return currGame; }
    bool Ready() const { return ready; }

    /// Play has started, its end is not decided, and no card lies over it.
    bool isPlaying() const;
    /// The stars that the play so far is worth; by the clock, unless a level has its own rule.
    virtual int currStars();

    // The end. The first result stands, and later calls do nothing.

    /// Stars by the level's times; one star when it has none.
    void GameWin();
    /// The card shows the time `dt`.
    void GameWin(int stars, float dt);
    /// The card shows the localised `strLocKey` with the count.
    void GameWin(int stars, const std::string& strLocKey, int val);
    void GameWin(int stars, const std::string& strRes);
    void GameWin(int stars, float time, const std::string& strRes);
    void GameFail();

    /// Lets the darkness rise, then `Kill`.
    void Close();
    void Close(std::string onKillMessage);
    /// Plays the closing film if one is due, hands over and deletes the scene.
    void Kill();

    // How much a level should ease, from 0 to 1.

    /// The losses in a row, as a share of `failsMax`.
    static float simpleRate(int failsMax = 5);
    /// The share of the level's stars that is still to be won.
    static float simpleRateStars();
    static int failsInRow();

    /// Plays a clip from its start, or from its end at a negative speed.
    static void setAnimation(Ref<Object> obj, Clip clip, float speed = 1);
    /// "1:05" with `dig`, else with the units spelled out.
    static std::string getTimeMinSec(float time, bool dig);

    // Hooks of a way of keeping stars that the account has replaced.
    int getStars() const { return -1; }
    void saveStars(int /*stars*/) {}
    static bool isAvailable(int /*pageNumber*/) { return false; }

    void CatchMessage(const std::string& message) override;

protected:
    // What a level or screen may override, in the order of its life.

    /// Set-up. The HUD stands, and the scene is still in the dark.
    virtual void Init() {}
    virtual void CheckStartInterstitial();
    /// After the fade in.
    virtual void Go();
    virtual void StartGame();
    /// In every frame, also under a card.
    virtual void Update_This_Always() {}
    /// In every frame without a card, also before the start and after the end.
    virtual void Update_This() {}
    virtual void onPauseStart() {}
    virtual void onPauseEnd() {}
    virtual void CatchMessage_This(const std::string& /*message*/) {}

    // Keys come from the start of play until `finished`, also under a card.
    virtual void onAndroidHome();
    virtual void onAndroidEscape();
    virtual void onAndroidMenu();
    virtual void onKeyboardLeft();
    virtual void onKeyboardRight();
    virtual void onKeyboardUp();
    virtual void onKeyboardDown();
    virtual void onKeyboardEnter();

    /// An operation of the level as an action for a button: it does nothing unless `isPlaying`.
    template <class Level, class... Args>
    Callback<Args...> duringPlay(void (Level::*operation)(Args...)) {
        return {this, [this, operation](Args... args) {
                    if (isPlaying())
                        (static_cast<Level*>(this)->*operation)(args...);
                }};
    }

    /// A descendant that the scene must have, or a component of one. Throws with the name when the
    /// scene lacks it.
    Ref<Object> required(std::string_view name) const;
    template <class T>
    Ref<T> required(std::string_view name) const {
        const Ref<T> component = required(name)->get<T>();
        if (!component)
            EmptyHandle::raise(typeid(T));
        return component;
    }

    /// Seconds of play so far, pauses left out. It stands once `stopClockIn` has set it.
    float playTime() const { return clockStop >= 0 ? clockStop : now() - startTime; }
    static bool hasTimeLimit() { return currLevel && currLevel->timeCooper > 0; }

    // A win that is shown only after a last sound or clip.

    /// Ends play and records the win now, so that a kill or a way out of the level in the wait loses
    /// nothing. These stars stand: the `GameWin` that ends the wait shows them and records no more.
    void keepWin(int stars);
    /// Stops the play clock where it will stand `seconds` of play from now, so that a win kept now
    /// is rated by the time at which its card is due.
    void stopClockIn(float seconds);
    /// As `GameWin()` rates: by the level's times, one star when it has none.
    int starsByTime() const;
    /// The win that the scene's own message brings: `GameWin()`, unless a level rates it otherwise.
    virtual void winByMessage() { GameWin(); }
    /// The film that `Kill` shows in the darkness before the hand-over, or nothing: the level's own
    /// film on the way to the next level.
    virtual std::string closingFilm() const;

    void initInterface();
    void outTime(float time);
    void SoundStartPlay();
    void OutMenuIntro();
    void outMenuWin(int stars, const std::string& strResult);
    void outMenuFail();

    void DownDarkness();
    void DownDarknessResult(BannerResult result);
    void DownDarknessInt(BannerResult result, int reward);
    void ShowInterstitial();
    void ShowRewardedVideo();

    void whenCreated() override;
    void whenStarted() override;
    void eachFrame() override;
    void whenDestroyed() override;
    bool stepsWhileHeld() const override { return true; }

    Ref<Interface> interFace;
    bool ready = false;
    bool started = false;  ///< From `StartGame` until the result.
    bool finished = false; ///< The end is decided: the keys and the time limit are off.
    float startTime = -1;  ///< Below 0 before play.

private:
    void chooseLevel();
    void preloadTemplates();
    void startMusic();
    void dispatchKeys();
    void endDuckingAfterVoice();
    void trackPause();
    void showRatingAndClock();
    /// Puts on the HUD the rating that play begins with, so that the stars behind the intro card
    /// are those of play's first moment: full where mistakes or time take them away, empty where
    /// they are earned.
    void showStartingStars();
    /// The picture of a result counted under that key: what the gauge counted, or lives where the
    /// gauge kept the time or the stars.
    std::string countPicture(const std::string& key) const;
    void endByMessage(const std::string& message);
    /// The end that arrived under a card, once nothing covers the play.
    void endWhenUncovered();
    bool isCovered() const;
    /// False when the level has ended already.
    bool claimResult();
    void settleWin(int stars, float time);
    void recordResult(int stars);
    void allowPause(bool allowed);
    void handOver();

    bool paused = false;
    bool holding = false; ///< The play clock stands because of this level.
    bool ended = false;   ///< A result is recorded, or the level was left without one.
    bool closing = false;
    bool playVideo = false;
    bool soundStartPlaying = false;
    float pauseTime = -1;
    float clockStop = -1;      ///< Where the play clock stands once a win is kept; below 0 while it runs.
    int keptStars = -1;        ///< Of a win that is recorded ahead of its card.
    int lastStars = -1;        ///< As the HUD shows them.
    std::string resultPicture; ///< Of what the result counts, beside its words on the win card.
    std::string coveredEnd;    ///< `messageToWin` or `messageToFail`, caught while a card covered the play.
};
