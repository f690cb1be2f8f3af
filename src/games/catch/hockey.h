#pragma once

#include "games/catch/flick_game.h"

/// The player flicks a skater at the pucks, and each that is hit heads straight for the gates, which
/// carry `borderTag`. The level is won with the last puck, and rated by the clock.
class GameHockey : public FlickGame {
public:
    Clip clipGlide; ///< Of the first own piece; it runs at its own pace at the speed of a full shot.
    Clip clipStrike;
    int dotsCount = 10;
    std::vector<Sound> onBumpAudios;
    COMPONENT(GameHockey, FlickGame, clipGlide, clipStrike, dotsCount, onBumpAudios)

protected:
    void Init() override;
    void Update_This() override;
    Ref<FlickPiece> addItem(Object& object, Callback<int> onStop, Callback<int> onOut) override;
    void onItemOut(int id) override;
    void judge() override;

private:
    void onItemBump(int bullet_id, int target_id);
    void driveAtGates(FlickPiece& puck);
    void playSkater(const Clip& clip);

    Ref<Object> gates;
    Ref<ClipPlayer> player; ///< The skater's.
    Clip currPlayerClip;
};

/// A skater or a puck. Its bumps are reported at once, with its own id and that of what it has hit.
class GameHockey_Item : public FlickPiece {
public:
    COMPONENT(GameHockey_Item, FlickPiece)

    void Init(Callback<int, int> bump, Callback<int> border, Callback<int> stop, float moveTime,
              float stopSpeed, std::string tag);

protected:
    void bumpInto(int otherId) override;

private:
    Callback<int, int> onBump;
};
