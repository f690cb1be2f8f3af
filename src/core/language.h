#pragma once

#include "engine/scene/fields.h"

#include <array>
#include <string>

enum class Language { Unknown, Russian, English, Ukrainian };
BOOST_DESCRIBE_ENUM(Language, Unknown, Russian, English, Ukrainian)

/// One text in the three languages; a language that lacks it has an empty one.
struct StringLocalized {
    std::string key{}, en{}, ua{}, ru{};
    FIELDS(StringLocalized, key, en, ua, ru)

    /// In the account's language.
    const std::string& getString() const { return GetString(); }
    const std::string& GetString() const;
    /// `Unknown` reads as English.
    const std::string& GetString(Language language) const;
    /// English, Russian, Ukrainian.
    std::array<std::string, 3> getStringSet() const { return {en, ru, ua}; }
    std::string ToString() const;

    void SetStringAll(const std::string& str);

    // The results of these have no key.
    static StringLocalized Summ(const StringLocalized& strLoc, const std::string& suff);
    static StringLocalized Summ(const StringLocalized& strLoc1, const StringLocalized& strLoc2);
    StringLocalized ToLowerClone() const;
    StringLocalized ToUpperClone() const;
};

/// In a scene file `{ru: ..., en: ...}`, or the Russian text alone.
void readField(const Data& data, StringLocalized& text, const Object* owner);
