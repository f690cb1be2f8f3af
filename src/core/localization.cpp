/*
 * Keeps the table of interface texts and answers lookups in it at any time, before loading has
 * finished as well. `Init` creates the one record, which requests the table from the server, falls
 * back to a local copy, merges the result over the current table, saves it and then raises
 * `onReady`. Lookups go to the static table first and then to the snapshot that the record took
 * before loading.
 */
#include "core/localization.h"

#include "core/account.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"

#include <set>

// This runs during static initialization, which works because `builtInTable` builds its list
// inside the call and reads no global of another file.
RecordLocalization::Table RecordLocalization::strs = builtInTable();
std::unique_ptr<RecordLocalization> RecordLocalization::record;
const Resets::Entry RecordLocalization::startsAfresh(Resets::Stage::game, [] {
    strs = builtInTable();
    record.reset();
    onReady = {};
});

void RecordLocalization::Init() {
    Log::info("RecordLocalization.Init");
    // The record exists from the first call on, so a second `Init` does nothing even while the
    // first is still loading.
    if (record)
        return;
    Log::info("RecordLocalization.Init -> started");
    record = std::make_unique<RecordLocalization>();
    record->LoadLocalization();
}

bool RecordLocalization::IsReady() {
    return record && record->isReady;
}

std::string RecordLocalization::FileName() {
    return ACCOUNT::APP_ID() + ".localizations.json";
}

StringLocalized RecordLocalization::getStringLoc(const std::string& strKey) {
    return FindStringLoc(strKey).value_or(StringLocalized{strKey, strKey, strKey, strKey});
}

bool RecordLocalization::HasStringLoc(std::string_view strKey) {
    return FindStringLoc(strKey).has_value();
}

std::optional<StringLocalized> RecordLocalization::FindStringLoc(std::string_view strKey) {
    const auto found = FindStringLoc(strKey, strs);
    // The snapshot matters for lookups by English text: when a loaded entry replaces a built-in
    // one and changes its English, the old wording is still found here.
    return found || !record ? found : FindStringLoc(strKey, record->strsHardcoded);
}

std::optional<StringLocalized> RecordLocalization::FindStringLoc(std::string_view strKey, const Table& strs) {
    // An empty key would otherwise match the first entry that lacks a key or an English text.
    if (strKey.empty())
        return std::nullopt;
    for (const StringLocalized& entry : strs) {
        // The exact key comes first, so a key that is itself all capitals, such as "AVBL_LNGS",
        // gives its texts unchanged. For the entry "no", "NO" gives "NO" and "НЕТ", while "No"
        // matches nothing.
        if (strKey == entry.key)
            return entry;
        if (strKey == Utf8::lower(entry.key))
            return entry.ToLowerClone();
        if (strKey == Utf8::upper(entry.key))
            return entry.ToUpperClone();
        if (strKey == entry.en)
            return entry;
    }
    return std::nullopt;
}

RecordLocalization::Table RecordLocalization::Merge(const Table& strs, const Table& add) {
    std::set<std::string_view> addedKeys;
    for (const StringLocalized& entry : add)
        addedKeys.insert(entry.key);
    // The added entries go first because lookups take the first match. If `add` has "sec", every
    // "sec" entry of `strs` is dropped, and "time" follows if `add` lacks it.
    Table merged = add;
    for (const StringLocalized& entry : strs)
        if (!addedKeys.contains(entry.key))
            merged.push_back(entry);
    return merged;
}

std::optional<std::map<Language, std::string>> RecordLocalization::languages() {
    const auto names = FindStringLoc("AVBL_LNGS");
    if (!IsReady() || !names)
        return std::nullopt;
    std::map<Language, std::string> offered;
    for (const Language language : {Language::Russian, Language::Ukrainian, Language::English})
        if (!names->GetString(language).empty())
            offered[language] = names->GetString(language);
    return offered;
}

void RecordLocalization::LoadLocalization() {
    isReady = false;
    LoadFromUrl(Callback<std::optional<TableFile>>::unowned(
        [this](std::optional<TableFile> result) { OnLoadFromUrlComplete(std::move(result)); }));
}

void RecordLocalization::LoadFromUrl(Callback<std::optional<TableFile>> callback) {
    // The snapshot has to be taken before the request, since completion replaces `strs`.
    strsHardcoded = strs;
    // The query changes with every request, so no cache on the way answers with an old copy.
    const std::string url = fmt::format("{}{}?{}", ACCOUNT::ResourcesURL(), FileName(), Device::fileTime());
    LoadFromURL<TableFile>(url, std::move(callback));
}

void RecordLocalization::OnLoadFromUrlComplete(std::optional<TableFile> result) {
    if (!result)
        result = LoadFromDisk();
    if (result)
        strs = Merge(strs, result->list);
    // A failed save costs only the stored copy: the table in memory is complete, so loading still
    // ends as ready.
    try {
        SaveToDisk();
    } catch (const SaveError& failure) {
        Log::warning("{}", failure.what());
    }
    Log::info("RecordLocalization.Init -> complete");
    // The flag is set before the event, so that a listener that calls `languages` finds the table
    // ready.
    isReady = true;
    onReady();
}

std::optional<RecordLocalization::TableFile> RecordLocalization::LoadFromDisk() const {
    // The shipped copy stands in for a missing cache as for a damaged one: the built-in list lacks
    // most of the texts of the screens, which would otherwise show their keys until a download works.
    return LoadFromLocals<TableFile>(FileName());
}

void RecordLocalization::SaveToDisk() const {
    SaveToDisk(strs, FileName());
}

void RecordLocalization::SaveToDisk(const Table& strs, const std::string& fileName) const {
    SaveToJson(TableFile{strs}, fileName, false);
}
