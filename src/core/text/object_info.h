#pragma once

#include "core/language.h"
#include "core/obj_base.h"

/// What a game item is, and what it is called in writing and aloud.
/// Every language but Russian gets the English members.
class ObjectInfo : public ObjBase {
public:
    std::string type; ///< Items of one kind have equal types.
    std::string txt_rus, txt_eng;
    Sound audio_rus, audio_eng;
    std::string message;
    COMPONENT(ObjectInfo, ObjBase, type, txt_rus, txt_eng, audio_rus, audio_eng, message)

    const std::string& getText() const;
    StringLocalized getTextLocalized() const { return {.en = txt_eng, .ru = txt_rus}; }
    const Sound& getAudio() const;
    using ObjBase::PlayAudio;
    Ref<SoundSource> PlayAudio() { return playAudio(getAudio()); }
};
