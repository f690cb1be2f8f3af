/*
 * Plays a looping tune across scene loads if the account has music on, and destroys its own object
 * in the first frame that finds SoundManager::MANAGER set.
 */
#include "screens/opening_music.h"

#include "core/account.h"
#include "core/sound_manager.h"
#include "engine/audio/sound_source.h"

REGISTER_COMPONENT(OpeningMusic);

void OpeningMusic::whenStarted() {
    if (!ACCOUNT::GetMusicState())
        return;
    object().keepAcrossLoads();
    const Ref<SoundSource> source = object().getOrAdd<SoundSource>();
    source->clip = tune;
    source->loop = source->music = true;
    source->play();
}

void OpeningMusic::eachFrame() {
    if (SoundManager::MANAGER)
        object().destroy();
}
