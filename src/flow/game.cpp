/*
 * Runs one level or screen from its set-up to the hand-over to the next scene. It stands frozen
 * until the darkness is down; then Go opens the intro card or starts play, and eachFrame drives
 * keys, pause, clock and rating. A win or fail comes from a direct call, a message or the clock,
 * and claimResult lets just the first through. The cards answer through CatchMessage, which leads
 * to Close, Kill and handOver. startTime is below 0 until play begins, finished stops further end
 * messages, and ended bars any further result.
 */
#include "flow/game.h"

#include "core/account.h"
#include "core/localization.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/base/resets.h"
#include "engine/base/resources.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/event_system.h"
#include "flow/cards/menu_start_end_game.h"
#include "flow/hud/interface.h"
#include "flow/public.h"
#include "flow/root.h"
#include "flow/story_film.h"
#include "services/ads/banner.h"
#include "services/analytics/analytics.h"
#include "services/promotion/banner_my_show_controller.h"

REGISTER_COMPONENT(Game);

int Game::pauseCount = 0;
Ref<Camera> Game::mainCam;
Ref<Game> Game::currGame;
const RecordLevel* Game::currLevel = nullptr;

namespace {

/// A promotion over the whole screen switches off the level or screen in play.
const BannerMyShowController::GameInPlay switchedOffByPromotions([] {
    return Game::currGame ? Ref<Object>(Game::currGame->object()) : Ref<Object>();
});

const Resets::Entry noLevelYet(Resets::Stage::game, [] {
    Game::pauseCount = 0;
    Game::currLevel = nullptr;
});

constexpr float winCardDelay = 1; ///< Seconds in which the win is seen before its card covers it.

std::string localized(const std::string& key) {
    return RecordLocalization::getStringLoc(key).GetString();
}

void removeExtraCameras() {
    if (!Game::mainCam)
        Game::mainCam = PUBLIC::mainCamera().get<Camera>();
    for (const Ref<Object>& camera : Scene::findAllByTag("MainCamera"))
        if (camera && camera->get<Camera>() != Game::mainCam)
            camera->destroy();
}

/// Keeps one event system, by preference one that was there before this scene.
void removeExtraEventSystems(const Object& scene) {
    auto systems = Scene::findAll<EventSystem>();
    // Systems from outside the scene come first, so index 0, which the loop spares, is one of them
    // if there is one.
    std::ranges::stable_partition(systems,
                                  [&](const auto& system) { return !system->object().isBelow(scene); });
    for (std::size_t extra = 1; extra < systems.size(); ++extra)
        systems[extra]->object().destroyAtEndOfFrame();
}

Ref<MenuStartEndGame> openCard(const std::string& name, Object& controller) {
    const auto card = PUBLIC::OpenMenu(name);
    card->setParent(controller);
    return card->get<MenuStartEndGame>();
}

} // namespace

// Set-up and start.

void Game::whenCreated() {
    Log::debug("― {}", static_cast<int>(U'―'));
    // The order matters: the interface and the stars read currLevel, and Root must exist before
    // this object goes under it. Init comes before the starting stars because a game's own
    // currStars may rely on what Init sets up.
    chooseLevel();
    initROOT();
    removeExtraCameras();
    removeExtraEventSystems(object());
    object().setHold(Hold::obeys);
    object().setParent(Root);
    currGame = this;
    if (interfaceOn)
        initInterface();
    startMusic();
    Init();
    showStartingStars();
    preloadTemplates();
    ready = true;
}

void Game::preloadTemplates() {
    // Read now, with the level, so that neither a card nor the first burst of an effect makes the
    // frame in which it opens stall. Parsing an effect took as long as a whole frame of play.
    for (const char* card : {"MENU-PAUSE", "MENU-WIN", "MENU-FAIL"})
        Templates::preload(card);
    static const std::vector<std::string> effects = [] {
        std::vector<std::string> paths = Resources::list(Resources::Kind::objectTemplate);
        std::erase_if(paths, [](const std::string& path) { return !path.starts_with("effects/"); });
        return paths;
    }();
    for (const std::string& effect : effects)
        Templates::preload(effect);
}

// A level of the scene's own wins over one chosen earlier, and the scene's name is looked up only
// when there is neither. Other methods test currLevel for null, as a screen need not be a level.
void Game::chooseLevel() {
    if (ownLevel) {
        static RecordLevel lastOwnLevel; // A replay needs the record after its scene is gone.
        lastOwnLevel = *ownLevel;
        currLevel = &lastOwnLevel;
    } else if (!currLevel) {
        currLevel = LEVELS::GetLevelByVisual(Scene::activeName());
    }
}

void Game::initInterface() {
    auto hud = object().find("INTERFACE");
    if (!hud)
        hud = Templates::createAt("INTERFACE", object().position(), object().rotation());
    hud->setParent(object());
    hud->setName("INTERFACE");
    interFace = hud->get<Interface>();
    allowPause(false);
    if (hasTimeLimit()) {
        outTime(currLevel->timeCooper);
        interFace->InitStars(currLevel->timeCooper, currLevel->timeSilver, currLevel->timeGold);
    }
}

void Game::startMusic() {
    SoundManager::init();
    SoundManager::MANAGER->startSound(soundEnvironment);
    SoundManager::MANAGER->setVolume(1);
    if (!ACCOUNT::GetMusicState())
        SoundManager::MANAGER->Mute();
}

void Game::whenStarted() {
    // Nothing in the scene should move while it is still covered; Go lifts this once the darkness
    // is down.
    freeze();
    CheckStartInterstitial();
    ROOT::Instance->CheckEventSystems();
}

void Game::CheckStartInterstitial() {
    // An advert is shown while the darkness still covers the scene, and its result leads to
    // DownDarkness too, whatever it is.
    if (Settings::get().advertising && BANNER::RequiredInterstitial())
        ShowInterstitial();
    else
        DownDarkness();
}

void Game::ShowInterstitial() {
    BANNER::ShowInterstitial({this, &Game::DownDarknessResult});
}

void Game::ShowRewardedVideo() {
    BANNER::ShowRewardedVideo({this, &Game::DownDarknessInt});
}

void Game::DownDarknessResult(BannerResult) {
    DownDarkness();
}

void Game::DownDarknessInt(BannerResult, int) {
    DownDarkness();
}

void Game::DownDarkness() {
    // A scene that is being left already must not take the darkness from its own `Kill`.
    if (!closing)
        PUBLIC::downDarkness({this, &Game::Go});
}

void Game::Go() {
    unfreeze();
    SendMessage(onGoMessage);
    if (currLevel && interfaceOn)
        OutMenuIntro();
    else
        StartGame();
}

void Game::StartGame() {
    // pauseTime is set along with startTime because the intro card may still count as a pause
    // here. When that pause ends, trackPause adds the time since this call, not since the intro
    // opened. With play begun at 20 and the card gone at 20.5, startTime becomes 20.5, so the
    // card's closing costs no play time.
    startTime = pauseTime = now();
    started = true;
    allowPause(true);
    Log::info("{} started", object().name());
    Analytics::LevelStart(currLevel ? currLevel->id : "");
}

void Game::SoundStartPlay() {
    if (!soundStart)
        return;
    SoundManager::MANAGER->setVolume(SoundManager::volumeUnderVoice);
    playAudio(soundStart);
    soundStartPlaying = true;
}

Ref<Object> Game::required(std::string_view name) const {
    const auto node = object().find(name);
    if (!node)
        throw std::runtime_error(fmt::format("the scene has no '{}'", name));
    return node;
}

// Play.

void Game::eachFrame() {
    Update_This_Always();
    if (!finished && startTime >= 0)
        dispatchKeys();
    endDuckingAfterVoice();
    trackPause();
    endWhenUncovered();
    if (paused || holding)
        return;
    // Update_This may win or lose the level, which clears started, so the clock and rating are not
    // drawn over the result.
    Update_This();
    if (started && currLevel)
        showRatingAndClock();
}

bool Game::isPlaying() const {
    return started && !finished && !ended && !holding;
}

void Game::dispatchKeys() {
    static constexpr std::pair<Key, void (Game::*)()> hooks[] = {
        {Key::back, &Game::onAndroidEscape},  {Key::home, &Game::onAndroidHome},
        {Key::menu, &Game::onAndroidMenu},    {Key::left, &Game::onKeyboardLeft},
        {Key::right, &Game::onKeyboardRight}, {Key::up, &Game::onKeyboardUp},
        {Key::down, &Game::onKeyboardDown},
    };
    for (const auto& [key, hook] : hooks)
        if (Input::keyWentDown(key))
            (this->*hook)();
    if (Input::keyWentDown(Key::keypadEnter) || Input::keyWentDown(Key::enter))
        onKeyboardEnter();
}

void Game::endDuckingAfterVoice() {
    // The flag makes this act once, when the voice ends; without it the volume would be set to 1
    // in every silent frame and undo any other lowering.
    if (soundStartPlaying && !IsAudioPlaying()) {
        soundStartPlaying = false;
        SoundManager::MANAGER->setVolume(1);
    }
}

void Game::trackPause() {
    // pauseCount is shared by everything that pauses, so overlapping pauses count as one and only
    // the step between 0 and above acts.
    if (paused == (pauseCount > 0))
        return;
    paused = !paused;
    // Behind the intro and the result the scene stays alive. A level that is left from its pause
    // card stands still until it is gone.
    holding = paused ? currLevel && interfaceOn && startTime >= 0 && !ended : holding && closing;
    Time::hold(holding);
    if (paused) {
        pauseTime = now();
        onPauseStart();
    } else {
        // The start moves on by the length of the pause, so that the pause costs no play time.
        // With a start at 10 and a pause from 25 to 40, startTime becomes 25, and 15 seconds have
        // been played both before and after.
        if (startTime >= 0)
            startTime += now() - pauseTime;
        onPauseEnd();
    }
}

void Game::allowPause(bool allowed) {
    if (interFace)
        interFace->pauseAllowed = allowed;
}

void Game::showStartingStars() {
    if (!interFace || !currLevel)
        return;
    // The rating as it would be in the first frame of play; a game's own rule may read the start.
    const float notStarted = std::exchange(startTime, now());
    lastStars = currStars();
    startTime = notStarted;
    interFace->SetStars(lastStars);
}

void Game::showRatingAndClock() {
    if (const int stars = keptStars >= 0 ? keptStars : currStars(); interFace && stars != lastStars) {
        interFace->SetStars(stars);
        lastStars = stars;
    }
    // After keepWin or an end message the clock must not fail a level that is already decided.
    if (!hasTimeLimit() || finished)
        return;
    const float timeLeft = currLevel->timeCooper - playTime();
    outTime(std::max(timeLeft, 0.0f));
    if (timeLeft < 0)
        GameFail();
}

int Game::currStars() {
    if (!hasTimeLimit())
        return 0;
    const float time = playTime();
    return time <= currLevel->timeGold     ? 3
           : time <= currLevel->timeSilver ? 2
           : time <= currLevel->timeCooper ? 1
                                           : 0;
}

void Game::outTime(float time) {
    if (!interFace || !currLevel)
        return;
    interFace->SetProgressCircle(roundHalfEven(currLevel->timeCooper), roundHalfEven(time),
                                 getTimeMinSec(time, true));
    interFace->SetProgressPicture("time");
}

std::string Game::getTimeMinSec(float time, bool dig) {
    // 125.7 seconds make 2 minutes and 5 seconds: "2:05" as digits, or the same numbers with
    // localized units. Fractions are dropped, so 42.9 shows as 42.
    const int minutes = floorToInt(time / 60);
    const int seconds = floorToInt(time - 60.0 * minutes);
    if (dig)
        return minutes > 0 ? fmt::format("{}:{:02}", minutes, seconds) : std::to_string(seconds);
    if (minutes > 0)
        return fmt::format("{}{} {:02} {}", minutes, localized("min"), seconds, localized("sec"));
    return fmt::format("{} {}", seconds, localized("sec"));
}

int Game::failsInRow() {
    return currLevel ? ACCOUNT::GetFailsInRow(currLevel->id) : 0;
}

// The share of failsMax reached by losses in a row, capped at 1: with failsMax 4, 2 losses give
// 0.5 and 6 give 1. Without losses the division is not reached.
float Game::simpleRate(int failsMax) {
    return failsInRow() > 0 ? std::min(1.0f, static_cast<float>(failsInRow()) / static_cast<float>(failsMax))
                            : 0;
}

// The share of stars still to be won: 1 star gives 2/3, 3 stars give 0. Without a level it is 1.
float Game::simpleRateStars() {
    return currLevel ? static_cast<float>(3 - ACCOUNT::GetStars(currLevel->id)) / 3 : 1;
}

void Game::setAnimation(Ref<Object> obj, Clip clip, float speed) {
    if (!clip)
        return;
    const auto player = obj->getOrAdd<ClipPlayer>();
    player->play(clip);
    player->setClipSpeed(speed);
    // Played backwards, the clip has to start from its end. The length is read after play, when
    // the player has this clip.
    player->setTime(speed < 0 ? player->length() : 0);
}

// Keys.

void Game::onAndroidEscape() {
    Log::debug("onAndroidEscape");
    if (interFace)
        interFace->onPause();
}

void Game::onAndroidHome() {
    Log::debug("onAndroidHome");
}

void Game::onAndroidMenu() {
    Log::debug("onAndroidMenu");
}

void Game::onKeyboardLeft() {
    Log::debug("onKeyboardLeft");
}

void Game::onKeyboardRight() {
    Log::debug("onKeyboardRight");
}

void Game::onKeyboardUp() {
    Log::debug("onKeyboardUp");
}

void Game::onKeyboardDown() {
    Log::debug("onKeyboardDown");
}

void Game::onKeyboardEnter() {
    Log::debug("onKeyboardEnter");
}

// Messages and cards.

void Game::CatchMessage(const std::string& message) {
    if (message == Menu::MESSAGE_START) {
        SendMessage(onStartMessage);
        SoundStartPlay();
        StartGame();
    } else if (message == Menu::MESSAGE_NEXT) {
        // Only going on to the next game shows the level's film; closingFilm reads this in Kill.
        playVideo = true;
        Close(MESSAGE_NEXT_GAME);
    } else if (message == Menu::MESSAGE_REPLAY) {
        Close(MESSAGE_RESTART_GAME);
    } else if (message == Menu::MESSAGE_MAIN) {
        // Leaving counts as an abort only during play: a result clears started, and a kept win has
        // been reported as complete already.
        if (started && currLevel && keptStars < 0)
            Analytics::LevelAbort(currLevel->id);
        Close(MESSAGE_MAIN_MENU);
    } else {
        endByMessage(message);
    }
    CatchMessage_This(message);
}

void Game::endByMessage(const std::string& message) {
    if (finished || (message != messageToWin && message != messageToFail))
        return;
    // A card over the play keeps the first end for when it closes, so that a scene which tells its
    // end once is never left without one.
    if (isCovered()) {
        if (coveredEnd.empty())
            coveredEnd = message;
        return;
    }
    finished = true;
    if (message == messageToWin)
        winByMessage();
    else
        GameFail();
}

bool Game::isCovered() const {
    // A level that only shows something never starts its play, so the intro is told by its card.
    const bool inIntro = startTime < 0 && (frozen || pauseCount > 0);
    return inIntro || holding;
}

void Game::endWhenUncovered() {
    // Emptied before the call, so that the kept end is told once.
    if (!coveredEnd.empty() && !isCovered())
        endByMessage(std::exchange(coveredEnd, {}));
}

void Game::OutMenuIntro() {
    openCard("MENU-INTRO", object())
        ->Init(currLevel->txt_title.GetString(), "", currLevel->txt_intro.GetString(), currLevel->audio_intro,
               0);
}

void Game::outMenuWin(int stars, const std::string& strResult) {
    const auto card = openCard("MENU-WIN", object());
    card->Init("", strResult, currLevel->txt_finish.GetString(), currLevel->audio_finish, stars);
    card->ShowResultPicture(strResult.empty() ? "" : resultPicture);
}

std::string Game::countPicture(const std::string& key) const {
    if (key == "time")
        return key;
    const std::string counted = interFace ? interFace->ProgressPicture() : "";
    // A count cannot go with the picture of the clock or the stars, so these and an empty name
    // fall back to "lives"; a picture such as "coins" is used as it is.
    return counted.empty() || counted == "time" || counted == "stars" ? "lives" : counted;
}

void Game::outMenuFail() {
    openCard("MENU-FAIL", object())->Init("", "", currLevel->txt_fail.GetString(), currLevel->audio_fail, 0);
}

// The end.

void Game::GameWin() {
    if (hasTimeLimit())
        GameWin(starsByTime(), playTime());
    else
        GameWin(1, "");
}

int Game::starsByTime() const {
    if (!hasTimeLimit())
        return 1;
    const float time = playTime();
    // A win earns at least 1 star. With limits of 30 and 60 seconds, 20 gives 3, 45 gives 2 and
    // anything from 60 up gives 1.
    return time < currLevel->timeGold ? 3 : time < currLevel->timeSilver ? 2 : 1;
}

void Game::GameWin(int stars, float dt) {
    resultPicture = "time";
    GameWin(stars, dt, localized("time") + ": " + getTimeMinSec(dt, false));
}

void Game::GameWin(int stars, const std::string& strLocKey, int val) {
    resultPicture = countPicture(strLocKey);
    GameWin(stars, localized(strLocKey) + ": " + (val == 0 ? localized("no") : std::to_string(val)));
}

void Game::GameWin(int stars, const std::string& strRes) {
    GameWin(stars, playTime(), strRes);
}

void Game::GameWin(int stars, float time, const std::string& strRes) {
    if (!claimResult())
        return;
    // keepWin has already reported and stored this win, so its stars override the ones passed and
    // nothing is recorded twice.
    if (keptStars >= 0)
        stars = keptStars;
    else
        settleWin(stars, time);
    playAudio(soundWin);
    SendMessage(onWinMessage);
    after(winCardDelay, [this, stars, strRes] { outMenuWin(stars, strRes); });
}

void Game::GameFail() {
    if (!claimResult())
        return;
    Analytics::LevelFailed(currLevel->id);
    recordResult(0);
    playAudio(soundFail);
    outMenuFail();
    SendMessage(onFailMessage);
}

// Books a win at once while the scene plays on. ended stays false, so that a later GameWin can
// still show the card; it must be called directly, since finished makes endByMessage ignore
// messages.
void Game::keepWin(int stars) {
    if (!currLevel)
        throw std::logic_error("only a level can be won or lost");
    if (ended || keptStars >= 0)
        return;
    finished = true;
    keptStars = stars;
    settleWin(stars, playTime());
}

void Game::stopClockIn(float seconds) {
    // The first call wins, and one before play has no effect. At 12 seconds of play, a call with 3
    // sets the stop at 15.
    if (startTime >= 0 && clockStop < 0)
        clockStop = playTime() + seconds;
}

void Game::settleWin(int stars, float time) {
    Analytics::LevelComplete(currLevel->id, stars, time);
    recordResult(stars);
}

bool Game::claimResult() {
    if (!currLevel)
        throw std::logic_error("only a level can be won or lost");
    started = false;
    allowPause(false);
    // True for the first caller alone. Close sets ended too, so a result that arrives while the
    // scene is being left is refused.
    return !std::exchange(ended, true);
}

void Game::recordResult(int stars) {
    Log::info("result of {}: {} stars", currLevel->id, stars);
    if (interFace)
        interFace->SetStars(stars);
    try {
        ACCOUNT::AddResults(currLevel->id, stars);
    } catch (const std::runtime_error& failure) {
        Log::warning("{}", failure.what()); // The result is in memory, and goes out with the next save.
    }
}

void Game::Close(std::string message) {
    onKillMessage = std::move(message);
    Close();
}

void Game::Close() {
    // A second request while the darkness rises must not start another Kill.
    if (std::exchange(closing, true))
        return;
    ended = true;
    allowPause(false);
    PUBLIC::riseDarkness({this, &Game::Kill});
}

void Game::Kill() {
    Log::info("------- Scene.Kill: name={}", object().name());
    if (const std::string film = closingFilm(); !film.empty())
        playStoryFilm(film, {this, &Game::handOver});
    else
        handOver();
}

std::string Game::closingFilm() const {
    return playVideo && currLevel ? currLevel->video : "";
}

void Game::handOver() {
    // Sent first, while this object still exists; deleting it comes last.
    SendMessage(onKillMessage);
    // A card that hangs elsewhere, such as the gate, may have been opened while the darkness rose.
    for (const Ref<Object>& card : PUBLIC::menuList)
        if (card && card->isActive())
            Delete(card);
    Delete();
}

void Game::whenDestroyed() {
    Log::info("{} destroyed", object().name());
    // The hold on time outlasts this object, so a level left from its pause card would leave the
    // next one standing still.
    if (holding)
        Time::hold(false);
}
