/*
 * Fills the card that tells about a level or its result, reads its text aloud and places a picture
 * beside the result. `Init` sets the words and loads the voice, `Go` starts it when the card has
 * slid in, and `Update_This` watches for its end. While the voice plays, the sound manager's
 * volume is lowered, and `audioClipPlaying` remembers that it has to be raised again.
 */
#include "flow/cards/menu_start_end_game.h"

#include "core/content_faults.h"
#include "core/sound_manager.h"
#include "core/text/object_text.h"
#include "engine/audio/sound_source.h"
#include "flow/public.h"
#include "flow/stars.h"

REGISTER_COMPONENT(MenuStartEndGame);

namespace {
// In characters.
constexpr int titleWidth = 25;
constexpr int textWidth = 28;
/// Between the result's picture and its words, and the picture's width, in the card's units.
constexpr float pictureGap = 12;
constexpr float pictureWidth = 40;
} // namespace

void MenuStartEndGame::Init(const std::string& title, const std::string& txtResult, const std::string& text,
                            const std::string& audioName, int stars) {
    if (!title.empty())
        SetText("txt-title", PUBLIC::formatString(title, titleWidth));
    SetText("txt-info", PUBLIC::formatString(text, textWidth));
    SetText("txt-result", txtResult);
    // A voice that a level names but the folder lacks is a fault of the content, not a silent card.
    audioClip = audioName.empty() ? nullptr : loadSound("sounds/" + audioName);
    if (!buttonReplay)
        buttonReplay = object().find("button-replay");
    // Replay is offered only while there are stars left to win.
    if (buttonReplay)
        buttonReplay->setActive(stars < mostStars);
    showStars(object(), stars);
}

void MenuStartEndGame::Go() {
    if (!audioClip)
        return;
    SoundManager::MANAGER->setVolume(SoundManager::volumeUnderVoice);
    audioClipPlaying = true;
    playAudio(audioClip);
}

void MenuStartEndGame::Update_This() {
    if (!IsAudioPlaying())
        endNarration();
}

void MenuStartEndGame::endNarration() {
    // Clearing the flag in the same step restores the volume once and not in every silent frame; a
    // card without a voice never touches it.
    if (std::exchange(audioClipPlaying, false))
        SoundManager::MANAGER->setVolume(1);
}

void MenuStartEndGame::ShowResultPicture(std::string_view meaning) {
    const Ref<Object> words = object().find("txt-result");
    const Ref<Object> pictures = object().find("result-picture");
    if (!words || !pictures)
        return;
    // The designed place is kept from the first call, as the words are moved below and repeated
    // shifts would otherwise add up.
    if (!resultPlace)
        resultPlace = words->localPosition();
    bool shown = false;
    for (const Ref<Object>& picture : pictures->children()) {
        picture->setActive(picture->name() == meaning);
        shown = shown || picture->name() == meaning;
    }
    // Put back before the early return, so that words without a picture stand where they were
    // designed.
    words->setLocalPosition(*resultPlace);
    if (!shown || words->childCount() == 0)
        return;
    const Ref<Object> glyphs = words->child(0);
    // Measured from the words as they now stand, so `Init` has to set the result's text first.
    const float wordsWidth = ObjectText::getObjSize(glyphs).width * glyphs->localScale().x;
    const float share = pictures->localScale().x;
    // Centres picture, gap and words as one group. At scale 1 with words 60 wide, the words move
    // right by (40 + 12) / 2 = 26 and the picture left by (60 + 12) / 2 = 36: the picture spans
    // -56 to -16 and the words -4 to 56.
    words->setLocalPosition(*resultPlace + Vec3{(pictureWidth * share + pictureGap) / 2, 0, 0});
    pictures->setLocalPosition(
        {resultPlace->x - (wordsWidth + pictureGap) / 2, resultPlace->y, pictures->localPosition().z});
}
