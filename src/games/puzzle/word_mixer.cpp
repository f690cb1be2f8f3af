/*
 * Shuffles the letters of a word, decoded to code points first so that letters of several bytes
 * move whole. Mix lowers the case and hands over to Mix6, which tries again while a run of the
 * source survives. The other strategies end in `reported`, which logs the result; Mix4 and Mix1
 * fall back to Mix when their draw gives the word back. The attempts are counted in the static
 * `iteration`, shared by all callers.
 */
#include "games/puzzle/word_mixer.h"

#include "engine/base/random.h"
#include "engine/base/utf8.h"
#include "flow/public.h"

namespace {

constexpr int mostAttempts = 5;
constexpr std::size_t tellingRun = 3; ///< So many letters in their old order give the word away.

template <class List>
int randomIndex(const List& list) {
    return Random::integer(0, static_cast<int>(list.size()));
}

// `half` is a float so that the middle letter of an odd word takes part: 5 letters give 2.5, so j
// runs over 0 to 2 and the partners over 2 to 4. The clamp covers a sum that reaches `count`.
std::string tradeHalves(std::u32string letters) {
    const int count = static_cast<int>(letters.size());
    const float half = count / 2.0f;
    for (int j = 0; j < ceilToInt(half); ++j)
        std::swap(letters[j], letters[std::min(floorToInt(half + Random::real(0, half)), count - 1)]);
    return Utf8::encode(letters);
}

std::string exchangeSome(std::u32string letters) {
    for (std::size_t done = 0; done < letters.size() / 3; ++done) {
        const int first = randomIndex(letters);
        std::swap(letters[first], letters[randomIndex(letters)]);
    }
    return Utf8::encode(letters);
}

std::string reported(std::string result, std::string_view strategy, const std::string& word) {
    PUBLIC::OutDebugWarning(fmt::format("{}{}{}", result, strategy, word));
    return result;
}

} // namespace

std::string WordMixer::Mix(const std::string& word) {
    iteration = 0;
    return Mix6(Utf8::lower(word));
}

// Relies on Mix to reset `iteration`: once that is 5, a direct call makes a single attempt. The
// last attempt is returned even if a run is left.
std::string WordMixer::Mix6(const std::string& word) {
    std::string result;
    do {
        ++iteration;
        result = tradeHalves(Utf8::decode(word));
    } while (checkWordSet(result, word) && iteration < mostAttempts);
    return result;
}

std::string WordMixer::Mix5(const std::string& word) {
    std::u32string letters = Utf8::decode(word);
    std::ranges::reverse(letters);
    return reported(exchangeSome(letters), " v5 ", word);
}

std::string WordMixer::Mix4(const std::string& word) {
    std::u32string left = Utf8::decode(word);
    std::string result;
    while (!left.empty()) {
        const int index = left.size() > 1 ? randomIndex(left) : 0;
        const std::string letter = Utf8::encode(left[index]);
        PUBLIC::OutDebug(fmt::format("{} of {}", index, left.size()));
        PUBLIC::OutDebug(letter);
        result += letter;
        left.erase(index, 1);
    }
    // A single letter can't come out differently, so it is not retried. Mix doesn't lead back
    // here, so the fallback can't recurse without end.
    return reported(result == word && Utf8::length(word) > 1 ? Mix(word) : result, " v4 ", word);
}

std::string WordMixer::Mix3(const std::string& word) {
    std::u32string letters = Utf8::decode(word);
    for (std::size_t i = 1; i < letters.size(); i += 2)
        std::swap(letters[i - 1], letters[i]);
    return reported(exchangeSome(letters), " v3 ", word);
}

std::string WordMixer::Mix2(const std::string& word) {
    const std::u32string source = Utf8::decode(word);
    std::u32string letters = source;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // The bound ends the search in a word of one repeated letter, where no partner exists.
        for (std::size_t draws = 0; draws < source.size(); ++draws) {
            if (const int other = randomIndex(source); source[other] != source[i]) {
                std::swap(letters[i], letters[other]);
                break;
            }
        }
    }
    return reported(Utf8::encode(letters), " vs2 ", word);
}

std::string WordMixer::Mix1(const std::string& word) {
    std::vector<CharItem> row;
    for (const char32_t c : Utf8::decode(word))
        row.push_back({.id = static_cast<int>(row.size()), .c = c});
    for (std::vector<CharItem> unmoved = row; !unmoved.empty();) {
        const auto drawn = unmoved.begin() + randomIndex(unmoved);
        // Looked up by id, since equal letters can't be told apart. `drawn` points into `unmoved`,
        // so changing `row` leaves it valid.
        row.erase(row.begin() + getIndex(row, drawn->id));
        row.insert(row.begin() + randomIndex(row), *drawn);
        unmoved.erase(drawn);
    }
    std::string result;
    for (const CharItem& item : row)
        result += Utf8::encode(item.c);
    return reported(result == word ? Mix(word) : result, " v1 ", word);
}

bool WordMixer::checkWordSet(const std::string& word, const std::string& source) {
    const std::u32string letters = Utf8::decode(word), original = Utf8::decode(source);
    // The sum stands on the left because `size() - tellingRun` would wrap around for a word under
    // three letters. "abcd" is searched for as "abc" and "bcd" at any place, so "dabc" gives true.
    for (std::size_t i = 0; i + tellingRun <= original.size(); ++i) {
        if (letters.find(original.substr(i, tellingRun)) != letters.npos) {
            PUBLIC::OutDebugWarning(">>> 3 in set: " + word);
            return true;
        }
    }
    return false;
}

int WordMixer::getIndex(const std::vector<int>& list, int id) {
    // With four entries and the match at index 2, `rend() - found` is 3, less 1 is 2. Without a
    // match it is 0, hence -1.
    return static_cast<int>(list.rend() - std::find(list.rbegin(), list.rend(), id)) - 1;
}

int WordMixer::getIndex(const std::vector<CharItem>& list, int id) {
    const auto found = std::ranges::find(list.rbegin(), list.rend(), id, &CharItem::id);
    return static_cast<int>(list.rend() - found) - 1;
}
