/*
 * Appends the Russian texts of all levels to a text file when the component starts. The file is
 * read whole, extended in memory and written back, so each start adds another "Levels:" section
 * after what was there.
 */
#include "core/level_export.h"

#include "core/levels.h"
#include "core/stores/xml_store.h"
#include "engine/storage/files.h"

REGISTER_COMPONENT(TMP_ExportLevels);

// `Unknown` has to be excluded here, since `GetString` would answer it with the English text.
std::string TMP_ExportLevels::getStr(const StringLocalized& str, Language language) {
    return language == Language::English || language == Language::Russian ? str.GetString(language) : "";
}

void TMP_ExportLevels::whenStarted() {
    const auto russian = [](const StringLocalized& str) { return getStr(str, Language::Russian); };
    const std::string path = XMLStoreClass::getPath() + "text-tasks-ru.txt";
    // A file that cannot be read counts as empty, so the first run starts a new one.
    std::string text = Files::read(path).value_or("") + "Levels:\n";
    for (const RecordLevel& level : LEVELS::GetLevels())
        text += fmt::format("\nid: {}\ntitle: {}\nintro: {}\nfinish: {}\nfail: {}", level.id,
                            russian(level.txt_title), russian(level.txt_intro), russian(level.txt_finish),
                            russian(level.txt_fail));
    Files::write(path, text + "\n");
}
