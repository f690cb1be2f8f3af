#pragma once

#include "games/common/mistake_counter.h"
#include "games/puzzle/walking_maze.h"

/// Hunters roam the walker's paths. One catches it on a link that they share, or on a vertex that the
/// hunter sets out from. Items are picked up only at a stand, and the goal needs them all.
class GameLabirinthHunters : public GameLabirinth {
public:
    Sound onCatchAudio;
    std::vector<std::string> hunterProtos; ///< A template for each hunter. The maze needs two vertices more.
    Vec2 hunterSpeed{200, 100};            ///< Units per second; the times for x and for y add up.
    int failCountMax = 3;
    COMPONENT(GameLabirinthHunters, GameLabirinth, onCatchAudio, hunterProtos, hunterSpeed, failCountMax)

    int currStars() override { return catches.stars(); }
    bool itemsCollected() const { return itemsCount >= itemsTotal(); }

protected:
    void Init_This() override;
    void StartGame() override;
    void Update_This() override;
    void onGoComplete() override;
    void Pause_This() override;
    void Unpause_This() override;

private:
    struct Hunter {
        Node* curr_node = nullptr; ///< Where its leg began.
        Node* next_node = nullptr; ///< Null before the first leg.
        Node* last_node = nullptr; ///< Where the leg before began.
        Vec3 base_scale;
        bool attacked = false; ///< It has made a catch on this leg.
        float alpha = 1;       ///< Lower while it flies over the walker.
        Ref<Object> obj;
    };

    void placeHunters();
    void startHunter(Hunter& hunter);
    /// Hunters never rest.
    void stopHunter(Hunter& hunter) { startHunter(hunter); }
    static void pauseHunter(const Hunter& hunter);
    static void unpauseHunter(const Hunter& hunter);
    Node* getRandomNextNode(const Hunter& hunter) const;

    bool sharesLink(const Hunter& hunter) const;
    void checkAttack(Hunter& hunter, bool onWay);
    bool isOverAnother(const Hunter& hunter) const;
    void showWhatLiesBehind(Hunter& hunter) const;

    std::vector<Hunter> hunters; ///< Fixed after the set-up, since tweens refer to them.
    MistakeCounter catches;
};
