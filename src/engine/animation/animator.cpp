/*
 * Turns named triggers into clips on the object's one `ClipPlayer`, which it adds on demand, and
 * starts the idle clip whenever that player has nothing playing.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(Animator);

void readField(const Data& data, Animator::Triggers& triggers, const Object*) {
    triggers.clear();
    for (const Data& entry : data.entries())
        triggers[entry.key()] = readAs<Clip>(entry);
}

void Animator::fire(std::string_view trigger) {
    if (const auto found = triggers.find(trigger); found != triggers.end())
        player().play(found->second);
}

ClipPlayer& Animator::player() const {
    ClipPlayer& player = *object().getOrAdd<ClipPlayer>();
    player.playOnStart = false; // Or the last trigger would fire again when the object comes back on.
    return player;
}

// A looping or clamped clip goes on counting as playing, so it holds the idle clip off.
void Animator::fallBackToIdle() {
    if (idle && !player().isPlaying())
        player().play(idle);
}
