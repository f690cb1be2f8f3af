#pragma once

#include "core/language.h"
#include "core/obj_base.h"

/// A tool for the writers: when it starts, it appends the story's Russian texts to "text-tasks-ru.txt"
/// in the data folder.
class TMP_ExportLevels : public ObjBase {
public:
    COMPONENT(TMP_ExportLevels, ObjBase)

    /// Empty for any language but English and Russian.
    static std::string getStr(const StringLocalized& str, Language language);

protected:
    void whenStarted() override;
};
