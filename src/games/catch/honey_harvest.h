#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

class ProgressBar;

/// A climber takes honey from a column of cells, and dodges the bees that dart at him by going up or
/// down. He stays where he is on the screen, and the mountain scrolls.
class GameHarvestHoney : public Game {
public:
    enum class PersMode { IDLE, HARVEST, GO, UNDERATTACK };

    std::string persName = "PERS";
    Clip clipPersIdle;
    // A move, a harvest and the daze after a sting each last as long as their clip.
    Clip clipPersGoUp;
    Clip clipPersHarvest;
    Clip clipPersUnderAttack;
    Sound onGoAudio;
    Sound onHarvestAudio;
    Sound onUnderAttackAudio;
    std::string mountainName = "MOUNTAIN";
    std::string honeyContainer = "HONEY"; ///< Its cells are numbered downwards; their children are portions.
    std::string beesContainer = "BEES";
    float beeAttackTimeMax = 3;  ///< Seconds out and back, at the start.
    float beeAttackTimeMin = 2;  ///< And with all honey taken.
    float beeAttackDelayMax = 3; ///< Seconds between attacks, likewise.
    float beeAttackDelayMin = 1;
    int maxFailCount = 5;
    float minAttackDist = 100;
    COMPONENT(GameHarvestHoney, Game, persName, clipPersIdle, clipPersGoUp, clipPersHarvest,
              clipPersUnderAttack, onGoAudio, onHarvestAudio, onUnderAttackAudio, mountainName,
              honeyContainer, beesContainer, beeAttackTimeMax, beeAttackTimeMin, beeAttackDelayMax,
              beeAttackDelayMin, maxFailCount, minAttackDist)

    int currStars() override { return stings.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardUp() override { onUp(); }
    void onKeyboardDown() override { onDown(); }

private:
    bool mayAct() const { return isPlaying() && persMode == PersMode::IDLE; }
    void enter(PersMode mode, const Clip& clip, const Sound& sound);
    void onIdle();
    Task onIdleDelay(float delay);

    void onUp() { onDN(-1); }
    void onDown() { onDN(1); }
    /// Moves by `dn` cells.
    void onDN(int dn);

    void onHarvest();
    Task onHarvestComplete(float delay);

    float getBeesDelay() const;
    /// The bee nearest to the climber's height.
    int getRndBeesIndex() const;
    Task startBees(float delay);
    void startBees();
    void onUnderAttack();
    Task GameFail(float delay);

    Ref<ClipPlayer> pers;
    PersMode persMode = PersMode::IDLE;
    Ref<Object> mountain;
    Vec3 mountainBasePos;
    std::vector<Ref<Object>> honeyCells;
    int currCellIndex = 0;
    std::vector<Ref<Object>> bees;
    int currBeeIndex = -1; ///< Of the latest attack.
    int maxCount = 0;      ///< Portions.
    int count = 0;
    Ref<ProgressBar> progress;
    MistakeCounter stings;
    float lastAttackTime = -1; ///< Of the last sting.
};
