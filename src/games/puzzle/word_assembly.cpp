/*
 * Lets the player put words right by dragging patches that carry shuffled letters. PrepareRound
 * builds a word off to the side, notes the right text, mixes the patches and slides the word in;
 * only then does StartRound make them movable. A drag runs from onItemTouch through Update_This,
 * which exchanges slots, to onItemBack, which checks the text and leads on to the next word or the
 * win. The text is read from items, so its order must match the slots from left to right, while
 * currItemIndex follows the patch in hand.
 */
#include "games/puzzle/word_assembly.h"

#include "behaviours/input/drag.h"
#include "core/sprites/quad_sprite.h"
#include "core/sprites/resource_manager.h"
#include "core/text/font.h"
#include "core/text/object_info.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/utf8.h"
#include "flow/hud/progress_bar.h"
#include "games/puzzle/puzzle_parts.h"
#include "games/puzzle/word_mixer.h"

REGISTER_COMPONENT(GameWordAssemble);

namespace {

// A word enters from this far to the left of its place and leaves as far to the right.
constexpr Vec3 offScreen{1400, 0, 0};
constexpr float slideSeconds = 0.5f;
constexpr int choosyDrawsPerLetter = 50;

const std::string& letterOn(const Object& patch) {
    return patch.get<ObjectInfo>()->txt_rus;
}

} // namespace

void GameWordAssemble::Init() {
    // Only the yes or no counts here; the positions drawn are dropped, and layOut draws new ones.
    // The answer depends on the word and mixCount alone, so layOut can take the value without a
    // test as long as mixCount stays the same.
    std::erase_if(words, [this](const std::string& word) { return !getIndexes(word); });
    if (words.empty())
        throw std::runtime_error("the scene has no word that can be played");
    objectWord = required(wordsContainer);
    wordBasePos = objectWord->localPosition();
    objectWord->setLocalPosition(wordBasePos - offScreen);
    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(static_cast<int>(words.size()), 0);
}

void GameWordAssemble::StartGame() {
    Game::StartGame();
    PrepareRound();
}

// Building a word.

void GameWordAssemble::PrepareRound() {
    // Counts the word on show, so the bar stands at 1 during the first.
    progressBar->SetCount(countRound + 1);
    clearObjectWord();
    // After NextRound the container stands at the right-hand end, and the new word has to start
    // from the left.
    objectWord->setLocalPosition(wordBasePos - offScreen);

    const Patches inOrder = layOut(words.at(countRound));
    // Holds the letters on the patches only, in reading order, and not the whole word.
    requiredText = getCurrText(inOrder);
    Log::debug("before mix -> {} vs {}", getCurrText(inOrder), requiredText);
    const Patches mixed = mixItems(inOrder);
    Log::debug("after mix -> {} vs {}", getCurrText(mixed), requiredText);
    tween(objectWord)
        .moveTo(wordBasePos)
        .local()
        .seconds(slideSeconds)
        .ease(Ease::linear)
        .then(this, [this, mixed] { StartRound(mixed); });
}

void GameWordAssemble::clearObjectWord() {
    // The fixed letters go as well as the patches, since both are children of objectWord.
    items.clear();
    for (const Ref<Object>& child : GetChilds(objectWord))
        Delete(child);
}

GameWordAssemble::Patches GameWordAssemble::layOut(const std::string& word) {
    // These come in the order of drawing. The loop goes through the word from left to right
    // instead, which puts the patches in reading order.
    const std::vector<int> movable = getIndexes(word).value();
    const std::u32string letters = Utf8::decode(word);
    Patches patches;
    for (int p = 0; p < std::ssize(letters); ++p) {
        // A space shows nothing but keeps its position, so the gap remains.
        if (letters[p] == U' ')
            continue;
        const Ref<Object> glyph = getFontChar(letters[p]);
        glyph->setParent(objectWord);
        // Centres the word on the container: at a fontDist of 50, five letters stand at -100, -50,
        // 0, 50 and 100, and four begin at -75.
        glyph->setLocalPosition({(p - (letters.size() - 1) / 2.0f) * fontDist, 0, -1});
        if (std::ranges::count(movable, p) > 0)
            patches.push_back(putOnPatch(*glyph, letters[p]));
    }
    return patches;
}

Ref<Object> GameWordAssemble::getFontChar(char32_t c) const {
    return FONT::getText(fontSize, fontMaterial->name, atlasNameOf(fontMaterial), FONT::Align::CENTER,
                         FONT::VAlign::MIDDLE, FONT::SIZE_BASE, Utf8::encode(c));
}

Ref<Object> GameWordAssemble::putOnPatch(Object& glyph, char32_t c) const {
    const Ref<Object> patch = patchProto->copy(objectWord);
    patch->setActive(true);
    // The patch takes over the letter's place before the letter becomes its child and is placed
    // relative to it.
    patch->setLocalPosition(glyph.localPosition());
    ensureCollider(*patch);
    patch->add<ObjectInfo>()->txt_rus = Utf8::encode(c);
    glyph.setParent(patch);
    glyph.setLocalPosition({0, 0, -0.5f});
    return patch;
}

float GameWordAssemble::getFontDist() const {
    const auto sprite = patchProto->get<QuadSprite>();
    return sprite ? sprite->getSize().x : 0;
}

std::optional<std::vector<int>> GameWordAssemble::getIndexes(const std::string& word) const {
    const std::u32string letters = Utf8::decode(word);
    // Counts characters, not bytes, as a letter can take several bytes in UTF-8. With mixCount 3 a
    // word needs at least 7 characters, 3 of them not spaces. With fewer letters than patches
    // getRandomIndex would never return.
    if (std::ssize(letters) <= 2 * mixCount ||
        std::ssize(letters) - std::ranges::count(letters, U' ') < mixCount) {
        Log::error("WORD TOO SHORT!");
        return std::nullopt;
    }
    std::vector<int> chosen;
    while (std::ssize(chosen) < mixCount) {
        // Each patch begins its own count, so one that was hard to place does not use up the draws
        // of the next.
        chosen.push_back(getRandomIndex(letters, chosen, 0));
        Log::debug("{}", chosen.back());
    }
    return chosen;
}

/// Patches stand apart and carry different letters whenever the word allows it.
int GameWordAssemble::getRandomIndex(const std::u32string& word, const std::vector<int>& hasIndexes,
                                     int count) {
    const int length = static_cast<int>(word.size());
    while (true) {
        const int k = Random::integer(0, length);
        // In a word of 7 characters the first 349 draws are choosy and refuse neighbours of a
        // chosen position and letters equal to a chosen one. From then on any unused letter will
        // do, which ends the search in a word that cannot meet those wishes.
        const bool choosy = ++count < choosyDrawsPerLetter * length;
        const auto clashes = [&](int c) {
            return choosy ? std::abs(k - c) < 2 || word[k] == word[c] : k == c;
        };
        if (word[k] != U' ' && std::ranges::none_of(hasIndexes, clashes))
            return k;
    }
}

GameWordAssemble::Patches GameWordAssemble::mixItems(Patches patches) {
    // The search below relies on getting the same letters back in lower case; a character without
    // a patch would leave it with no match to use.
    const std::string mixedStr = WordMixer::Mix(getCurrText(patches));
    Log::debug("mixedStr = {}", mixedStr);
    std::vector<Vec3> slots;
    // Noted before the first patch moves, since the loop below overwrites the positions one by
    // one.
    for (const Ref<Object>& patch : patches)
        slots.push_back(patch->position());

    Patches mixed;
    for (const char32_t c : Utf8::decode(mixedStr)) {
        // A used patch is erased, so a letter that occurs twice finds another patch the second
        // time. The size of mixed is the index of the next slot to fill.
        const auto match = std::ranges::find(
            patches, Utf8::encode(c), [](const Ref<Object>& patch) { return Utf8::lower(letterOn(*patch)); });
        (*match)->setPosition(slots[mixed.size()]);
        mixed.push_back(*match);
        patches.erase(match);
    }
    return mixed;
}

void GameWordAssemble::StartRound(const Patches& patches) {
    for (const Ref<Object>& patch : patches) {
        const auto item = items.emplace_back(patch->getOrAdd<ObjectDrag>()); // The scene may bound it.
        item->onTouchActionExternId = duringPlay(&GameWordAssemble::onItemTouch);
        item->onReleaseAction = duringPlay(&GameWordAssemble::onItemRelease);
        // Bound without duringPlay, unlike the two above: onItemBack tests the state itself, after
        // it has freed the hand.
        item->onBackAction = {this, &GameWordAssemble::onItemBack};
    }
    Log::debug("items mix -> {} vs {}", getCurrText(), requiredText);
}

// Dragging.

std::string GameWordAssemble::getCurrText(const Patches& patches) {
    std::string text;
    for (const Ref<Object>& patch : patches)
        text += letterOn(*patch);
    return text;
}

std::string GameWordAssemble::getCurrText() const {
    Patches patches;
    for (const Ref<ObjectDrag>& item : items)
        patches.push_back(item->object());
    return getCurrText(patches);
}

int GameWordAssemble::getItemIndex(int id) const {
    return indexOfPiece(items, id);
}

void GameWordAssemble::onItemTouch(int id) {
    // One patch at a time: further touches are ignored until onItemBack has freed the hand.
    if (currItemIndex >= 0)
        return;
    currItemIndex = getItemIndex(id);
    // The touched patch is switched on again after all are off, so it alone can be caught during
    // its glide back.
    setTouchable(items, false);
    setTouchable(items[currItemIndex]->object(), true);
    playAudio(onTouchItemAudio);
    Log::debug("{} touched", currItemIndex);
}

void GameWordAssemble::Update_This() {
    // A patch counts as in hand from the touch to onItemBack, the glide after its release
    // included.
    if (currItemIndex < 0 || !started)
        return;
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        if (slot == currItemIndex || !isOver(slot))
            continue;
        switchItems(currItemIndex, slot);
        // Must follow at once, because isOver measures from this slot in the rest of the pass.
        currItemIndex = slot;
        Log::debug("switch -> {} vs {}", getCurrText(), requiredText);
    }
}

/// Between neighbouring slots the nearer one counts, or the two would change places in every frame.
bool GameWordAssemble::isOver(int slot) const {
    const float x = items[currItemIndex]->object().localPosition().x;
    const auto distanceTo = [&](int other) { return std::abs(x - items[other]->getBasePosition().x); };
    // With fontDist 50 the limit is 33.3. Take slots at 0 and 50 and a patch from slot 0 that is
    // now at 30: the other slot is 20 away and its own 30, so they switch. After that its own slot
    // is the one 20 away, and it stays.
    return distanceTo(slot) < std::min(fontDist * 2.0f / 3, distanceTo(currItemIndex));
}

const std::vector<Ref<ObjectDrag>>& GameWordAssemble::switchItems(int first, int second, bool fast) {
    const auto send = [fast](ObjectDrag& item, Vec3 place) {
        if (fast)
            item.object().setLocalPosition(place);
        item.setBasePosition(place);
    };
    // Kept because the first send overwrites it. Base positions and entries change places
    // together, or getCurrText would no longer read the patches from left to right.
    const Vec3 firstPlace = items[first]->getBasePosition();
    send(*items[first], items[second]->getBasePosition());
    send(*items[second], firstPlace);
    std::swap(items[first], items[second]);
    return items;
}

void GameWordAssemble::onItemRelease(int) {
    playAudio(onPlaceItemAudio);
}

void GameWordAssemble::onItemBack(int id) {
    // A patch can be caught again on its way back.
    if (currItemIndex < 0 || getItemIndex(id) != currItemIndex || items[currItemIndex]->IsDrag())
        return;
    currItemIndex = -1;
    // Comes before the check, since checkFinish switches the patches off again when the word is
    // done.
    setTouchable(items, true);
    if (started && !finished)
        checkFinish();
}

// A finished word.

void GameWordAssemble::checkFinish() {
    // Texts are compared, not patches, so two patches with the same letter may stand either way
    // round.
    if (getCurrText() != requiredText)
        return;
    setTouchable(items, false);
    // Raised before the test, so it is also the index of the word that PrepareRound takes next.
    // With three words, 1 and 2 lead on and 3 wins.
    ++countRound;
    SendMessage(onSuccessMessage);
    if (countRound < std::ssize(words)) {
        NextRound();
        playAudio(onSuccessAudio);
    } else {
        finished = true;
        GameWin();
    }
}

void GameWordAssemble::NextRound() {
    // The finished word leaves whole; PrepareRound clears it only at the end of the slide.
    tween(objectWord)
        .moveTo(wordBasePos + offScreen)
        .local()
        .seconds(slideSeconds)
        .ease(Ease::linear)
        .then(this, &GameWordAssemble::PrepareRound);
}
