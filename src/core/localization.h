#pragma once

#include "core/language.h"
#include "core/stores/json_store.h"
#include "engine/base/resets.h"
#include "engine/scene/event.h"

#include <map>
#include <memory>

/// The table of interface texts. It starts as a built-in list, over which `Init` lays the table from
/// the resource server, or when that cannot be had the copy kept from an earlier run, or else the
/// shipped copy.
class RecordLocalization : public JsonStoreClass {
public:
    using Table = std::vector<StringLocalized>;
    using TableFile = SerializableList<StringLocalized>;

    /// Raised once, when the table has become ready. That is never inside `Init`.
    static inline Event onReady;

    /// Starts the loading, once in a run.
    static void Init();
    static bool IsReady();
    static std::string FileName();

    /// An unknown key gives itself in every language.
    static StringLocalized getStringLoc(const std::string& strKey);
    static bool HasStringLoc(std::string_view strKey);
    static std::optional<StringLocalized> FindStringLoc(std::string_view strKey);
    /// The first entry with that key or that English text. A key written all in small letters or all
    /// in capitals, where the entry's is not, gives the texts in that case.
    static std::optional<StringLocalized> FindStringLoc(std::string_view strKey, const Table& strs);
    /// All of `add`, then the entries of `strs` whose keys it lacks.
    static Table Merge(const Table& strs, const Table& add);
    /// The names of the languages that the table offers; nothing until it is ready.
    static std::optional<std::map<Language, std::string>> languages();

    void LoadLocalization();
    void LoadFromUrl(Callback<std::optional<TableFile>> callback);
    void OnLoadFromUrlComplete(std::optional<TableFile> result);
    std::optional<TableFile> LoadFromDisk() const;
    /// These throw a `SaveError`.
    void SaveToDisk() const;
    void SaveToDisk(const Table& strs, const std::string& fileName) const;

private:
    static Table builtInTable();

    static Table strs;
    static std::unique_ptr<RecordLocalization> record;
    static const Resets::Entry startsAfresh;
    bool isReady = false;
    Table strsHardcoded; ///< The table as it was when the loading began.
};
