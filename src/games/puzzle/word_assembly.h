#pragma once

#include "flow/game.h"

class ObjectDrag;
class ProgressBar;
struct Material;

/// Words slide in one by one, with a few of their letters shuffled on movable patches. A patch that
/// is dragged along the word changes places with each that it passes.
class GameWordAssemble : public Game {
public:
    std::string wordsContainer = "WORD";
    std::vector<std::string> words; ///< One of no more than twice `mixCount` letters is skipped.
    int mixCount = 3;               ///< Patches in a word.
    Ref<Object> patchProto;
    Asset<Material> fontMaterial;
    int fontSize = 60;
    int fontDist = 50; ///< From letter to letter, in scene units.
    Sound onTouchItemAudio;
    Sound onPlaceItemAudio;
    Sound onSuccessAudio;         ///< For each word but the last.
    std::string onSuccessMessage; ///< For each word.
    COMPONENT(GameWordAssemble, Game, wordsContainer, words, mixCount, patchProto, fontMaterial, fontSize,
              fontDist, onTouchItemAudio, onPlaceItemAudio, onSuccessAudio, onSuccessMessage)

    /// The positions of the letters that get a patch; nothing for a word that is too short.
    std::optional<std::vector<int>> getIndexes(const std::string& word) const;
    /// The width of a patch.
    float getFontDist() const;

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

private:
    using Patches = std::vector<Ref<Object>>;

    void PrepareRound();
    void clearObjectWord();
    /// Returns the patches in reading order.
    Patches layOut(const std::string& word);
    Ref<Object> getFontChar(char32_t c) const;
    Ref<Object> putOnPatch(Object& glyph, char32_t c) const;
    /// `count` is the number of draws that have been made already.
    static int getRandomIndex(const std::u32string& word, const std::vector<int>& hasIndexes, int count);
    static Patches mixItems(Patches patches);
    void StartRound(const Patches& patches);
    void NextRound();

    static std::string getCurrText(const Patches& patches);
    std::string getCurrText() const;
    int getItemIndex(int id) const;
    void onItemTouch(int id);
    void onItemRelease(int id);
    void onItemBack(int id);
    bool isOver(int slot) const;
    /// `fast` puts the patches on their new places without a glide.
    const std::vector<Ref<ObjectDrag>>& switchItems(int first, int second, bool fast = false);
    void checkFinish();

    Ref<Object> objectWord;
    Vec3 wordBasePos; ///< Where a word is read.
    Ref<ProgressBar> progressBar;
    std::vector<Ref<ObjectDrag>> items; ///< The patches from left to right.
    int countRound = 0;                 ///< The words that are done.
    int currItemIndex = -1;             ///< The slot of the patch in hand.
    std::string requiredText;           ///< What the patches must spell.
};
