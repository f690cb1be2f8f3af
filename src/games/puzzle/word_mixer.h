#pragma once

#include <string>
#include <vector>

/// Scrambles the letters of a short word. `Mix` is the way in; the numbered strategies keep the case.
class WordMixer {
public:
    struct CharItem {
        int id = 0; ///< The letter's position in the word.
        char32_t c = 0;
        bool mixed = false;
    };

    static inline int iteration = 0; ///< The attempts of `Mix6` since the last `Mix`.

    /// In lower case.
    static std::string Mix(const std::string& word);

    /// The first half trades letters with the second, up to five times until no run of three is left.
    static std::string Mix6(const std::string& word);
    /// Reverses, then makes a few random exchanges.
    static std::string Mix5(const std::string& word);
    /// Draws the letters one by one.
    static std::string Mix4(const std::string& word);
    /// Exchanges neighbours, then makes a few random exchanges.
    static std::string Mix3(const std::string& word);
    /// Exchanges each position with one that has another letter.
    static std::string Mix2(const std::string& word);
    /// Takes out each letter and puts it back somewhere.
    static std::string Mix1(const std::string& word);

    /// Whether `word` has any three consecutive letters of `source`.
    static bool checkWordSet(const std::string& word, const std::string& source);
    /// The position of the last entry with that id; -1 when there is none.
    static int getIndex(const std::vector<int>& list, int id);
    static int getIndex(const std::vector<CharItem>& list, int id);
};
