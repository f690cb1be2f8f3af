/*
 * Cells report back through the action given to Activate, when they have sunk or their part comes
 * on, and the game then looks again at what is under the jumper.
 */
#include "games/runner/swamp_cells.h"

#include "core/sprites/flip_book.h"
#include "engine/audio/sound_source.h"

REGISTER_COMPONENT(GameSwampJump_Item);
REGISTER_COMPONENT(TimedSwampCell);
REGISTER_COMPONENT(GameSwampJump_Bridge);
REGISTER_COMPONENT(GameSwampJump_Volcano);

void GameSwampJump_Item::Activate(Action action) {
    if (std::exchange(activated, true))
        return;
    onCompleteAction = std::move(action);
    if (object().get<SoundSource>())
        playAudio();
    if (const auto sinking = object().get<AnimatedSprite>()) {
        sinking->Play();
        // Caders 0 to 9 make 9 waits of caderDelay, with lastCaderDelay for the last one.
        const auto steps = static_cast<float>(sinking->lastCader - sinking->firstCader);
        after(sinking->lastCaderDelay + sinking->caderDelay * steps, [this] { vanish(); });
    }
}

void GameSwampJump_Item::vanish() {
    // Copied, because the member goes with the object.
    const Action whenGone = onCompleteAction;
    Delete();
    whenGone();
}

void TimedSwampCell::whenCreated() {
    fire = findWithNameDeep(partName());
    startTime = now();
    switchTo(false);
}

void TimedSwampCell::eachFrame() {
    const float time = now() - startTime;
    if (time > timeFireOff + timeFireOn) {
        startTime = now();
    } else if (const bool on = time >= timeFireOff; on != isOn) {
        // The tag has to change before the action runs, as the game decides by it.
        switchTo(on);
        if (on)
            onCompleteAction();
    }
}

void TimedSwampCell::switchTo(bool on) {
    isOn = on;
    fire->setActive(on);
    object().setTag(carriesWhile(on) ? walkableTag : Object::noTag);
}
