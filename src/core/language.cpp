/*
 * Chooses, combines and converts texts held in three languages, and reads them from scene data.
 * The current language comes from the account; the other operations work on the texts they are
 * given.
 */
#include "core/language.h"

#include "core/account.h"
#include "engine/base/utf8.h"

const std::string& StringLocalized::GetString() const {
    return GetString(ACCOUNT::language());
}

const std::string& StringLocalized::GetString(Language language) const {
    // There is no fallback between languages: a text without Ukrainian comes back empty, not in
    // English.
    switch (language) {
    case Language::Ukrainian:
        return ua;
    case Language::Russian:
        return ru;
    default:
        return en;
    }
}

std::string StringLocalized::ToString() const {
    // Doubled braces print as single ones, so a text without Ukrainian reads "{time, время, }".
    return fmt::format("{{{}, {}, {}}}", en, ru, ua);
}

void StringLocalized::SetStringAll(const std::string& str) {
    // The key stays as it was.
    en = ru = ua = str;
}

StringLocalized StringLocalized::Summ(const StringLocalized& strLoc, const std::string& suff) {
    return {.en = strLoc.en + suff, .ua = strLoc.ua + suff, .ru = strLoc.ru + suff};
}

StringLocalized StringLocalized::Summ(const StringLocalized& strLoc1, const StringLocalized& strLoc2) {
    return {.en = strLoc1.en + strLoc2.en, .ua = strLoc1.ua + strLoc2.ua, .ru = strLoc1.ru + strLoc2.ru};
}

StringLocalized StringLocalized::ToLowerClone() const {
    return {.en = Utf8::lower(en), .ua = Utf8::lower(ua), .ru = Utf8::lower(ru)};
}

StringLocalized StringLocalized::ToUpperClone() const {
    return {.en = Utf8::upper(en), .ua = Utf8::upper(ua), .ru = Utf8::upper(ru)};
}

void readField(const Data& data, StringLocalized& text, const Object* owner) {
    if (data.isScalar())
        text = {.ru = data.text()};
    else
        readField<StringLocalized>(data, text, owner);
}
