#pragma once

#include "games/common/sled_game.h"

/// The sled jumps over the obstacles in its way, and can be pressed back down.
class GameGlide : public SledGame {
public:
    COMPONENT(GameGlide, SledGame)

    int currStars() override;

protected:
    void correctParams() override;
    int hardestHill(float share, int lastIndex) const override;
    void Init() override;
    void ride() override;
    std::string resultKey() const override { return "mistakes"; }
    void onKeyboardLeft() override { duringPlay (&GameGlide::onUp)(); }
    void onKeyboardRight() override { duringPlay (&GameGlide::onDown)(); }

private:
    void onUp() { runnerDown(false); }
    void onDown() { runnerDown(true); }
};

/// On the sled of `GameGlide`: hands on its contacts, and has its descendant "anime" ride or fly.
class GameGlideRunner : public ObjBase {
public:
    Clip clipRide, clipFly;
    std::vector<Sound> onFlyAudios; ///< One of them greets each flight.
    COMPONENT(GameGlideRunner, ObjBase, clipRide, clipFly, onFlyAudios)

    Callback<const Contact&> onCollisionEnter; ///< Also in each physics step of a lasting contact.
    Callback<const Contact&> onCollisionExit;

    void setClip(const Clip& clip);

protected:
    void whenCreated() override;
    void whenContactBegins(const Contact& contact) override { whenContactLasts(contact); }
    void whenContactLasts(const Contact& contact) override;
    void whenContactEnds(const Contact& contact) override;
    void eachFrame() override;

private:
    Ref<ClipPlayer> anime;
    Randomizer rndFlyAudio;
    Clip currClip;
    float flyStartTime = -1; ///< Below 0 while something is touched.
};
