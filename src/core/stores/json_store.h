#pragma once

#include "core/stores/scramble.h"
#include "core/stores/stored_fields.h"
#include "core/stores/stored_file.h"

/// A list as a whole JSON document: `{"list": [...]}`.
template <class T>
struct SerializableList {
    std::vector<T> list;
    FIELDS(SerializableList, list)
};

/// Keeps records as JSON files in the folder `ACCOUNT::LocalPath`. A saver throws a `SaveError`, and
/// deletes the file when given null. A loader gives nothing for a file that is missing or damaged.
class JsonStoreClass : public Scramble {
public:
    using TextCallback = Callback<std::optional<std::string>>;

    /// Below the data folder; a download lies here while it is parsed.
    static inline std::string bufferFolderName = "_tmp/";
    FIELDS(JsonStoreClass)

    /// A name that already holds the data folder is left as it is.
    static std::string FileNamePath(const std::string& fileName);
    /// The last step of an address, without its query. It may still be unsafe as a file's name.
    static std::string ExtractFileName(std::string_view url);
    static std::string CodeString(std::string_view str) { return EncodeString(str); }

    template <HasFields T>
    static void SaveToJson(const T& obj, const std::string& fileName, bool encrypted) {
        save(Stored::fromRecord(obj), fileName, StoredFile::formOf(encrypted));
    }
    static void SaveToJson(std::nullptr_t, const std::string& fileName, bool encrypted);

    template <HasFields T>
    static std::optional<T> ParseJson(std::string_view json) {
        return Stored::toRecord<T>(parse(json));
    }
    template <HasFields T>
    static std::optional<T> LoadFromJson(const std::string& fileName, bool encrypted) {
        return ParseJson<T>(StoredFile::load(FileNamePath(fileName), StoredFile::formOf(encrypted)));
    }
    /// "a.b.json" is looked up as the text resource "json/a.b".
    template <HasFields T>
    static std::optional<T> LoadFromResources(const std::string& fileName) {
        return ParseJson<T>(resourceText(fileName));
    }
    /// The plain file, else the resource.
    template <HasFields T>
    static std::optional<T> LoadFromLocals(const std::string& fileName) {
        const auto stored = LoadFromJson<T>(fileName, false);
        return stored ? stored : LoadFromResources<T>(fileName);
    }

    template <HasFields T>
    static void LoadFromURL(const std::string& url, Callback<std::optional<T>> callback) {
        downloadThroughBuffer(url, [callback](std::string_view json) { callback(ParseJson<T>(json)); });
    }
    /// Calls back once with the body, or with nothing when the transfer failed.
    static Task IELoadFromURL(std::string url, TextCallback callback);
    /// The component on which `LoadFromURL` runs; one that outlives scene loads until the root is there.
    static Ref<Component> root();

    /// A copy of the listed fields, made through JSON.
    template <HasFields T>
    static T Clone(const T& source) {
        return ParseJson<T>(writeJson(Stored::fromRecord(source), StoredForm::plain)).value();
    }
    JsonStoreClass GetClone() const;

    /// The stores' debugging notes are switched off.
    static void OutDebug(std::string_view) {}
    static void OutDebugError(std::string_view) {}

private:
    static void save(const StoredValue& record, const std::string& fileName, StoredForm form);
    static std::optional<StoredValue> parse(std::string_view json);
    static std::string resourceText(const std::string& fileName);
    static void downloadThroughBuffer(const std::string& url, std::function<void(std::string_view)> use);
};
