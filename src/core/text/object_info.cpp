/*
 * Picks the written and spoken name by the account's language at each call, so a language change
 * needs no update here.
 */
#include "core/text/object_info.h"

#include "core/account.h"

REGISTER_COMPONENT(ObjectInfo);

const std::string& ObjectInfo::getText() const {
    return ACCOUNT::language() == Language::Russian ? txt_rus : txt_eng;
}

const Sound& ObjectInfo::getAudio() const {
    return ACCOUNT::language() == Language::Russian ? audio_rus : audio_eng;
}
