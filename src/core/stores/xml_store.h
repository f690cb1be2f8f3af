#pragma once

#include "core/stores/scramble.h"
#include "core/stores/stored_fields.h"
#include "core/stores/stored_file.h"

/// Keeps records as XML files in the data folder, which on a desktop is the current one.
/// A saver throws a `SaveError`, and deletes the file when given null. A loader gives nothing for a
/// file that is missing or damaged.
class XMLStoreClass : public Scramble {
public:
    FIELDS(XMLStoreClass)

    /// What stands before the name of a stored file.
    static std::string getPath();
    std::string getSuffix() const { return ".xml"; }

    template <HasFields T>
    static void SaveToXml(const T& obj, const std::string& fileName) {
        save(Stored::fromRecord(obj), fileName, StoredForm::plain);
    }
    template <HasFields T>
    static void SaveToEncrypted(const T& obj, const std::string& fileName) {
        save(Stored::fromRecord(obj), fileName, StoredForm::scrambled);
    }
    /// The same, written beside the game: see `StoredFile::saveBeside`.
    template <HasFields T>
    static void SaveToEncryptedBeside(const T& obj, const std::string& fileName) {
        saveBeside(Stored::fromRecord(obj), fileName, StoredForm::scrambled);
    }
    static void SaveToXml(std::nullptr_t, const std::string& fileName);
    static void SaveToEncrypted(std::nullptr_t, const std::string& fileName);

    template <HasFields T>
    static std::optional<T> LoadFromXml(const std::string& fileName) {
        return Stored::toRecord<T>(load(fileName, StoredForm::plain));
    }
    template <HasFields T>
    static std::optional<T> LoadFromEncrypted(const std::string& fileName) {
        return Stored::toRecord<T>(load(fileName, StoredForm::scrambled));
    }
    template <HasFields T>
    static std::optional<T> Deserialize(std::string_view bytes, bool encoded) {
        return Stored::toRecord<T>(readXml(StoredFile::unwrap(bytes, StoredFile::formOf(encoded))));
    }

    /// "account.save" is looked up as the text resource "xml/account". A damaged one throws.
    template <HasFields T>
    static std::optional<T> LoadFromResources(const std::string& fileName);
    /// The file, else the resource, else `data`. Despite its name it saves nothing.
    template <HasFields T>
    static T LoadAndSave(const T& data, const std::string& fileName);

    /// Gives up after `deadline` seconds, by default those for which a screen may wait.
    template <HasFields T>
    static void LoadFromURL(const std::string& url, Callback<std::optional<T>> callback, bool encoded,
                            float deadline = Download::waitedDeadline);
    /// The component on which `LoadFromURL` runs.
    static Ref<Component> GetRoot();

    /// A copy of the listed fields, made through XML.
    template <HasFields T>
    static T Clone(const T& source) {
        return Deserialize<T>(writeXml(Stored::fromRecord(source), StoredForm::plain), false).value();
    }
    XMLStoreClass getClone() const;

    /// The stores' debugging notes are switched off.
    static void OutDebug(std::string_view) {}

private:
    using BytesCallback = Callback<std::optional<std::string>>;

    static void save(const StoredValue& record, const std::string& fileName, StoredForm form);
    static void saveBeside(const StoredValue& record, const std::string& fileName, StoredForm form);
    static std::optional<StoredValue> load(const std::string& fileName, StoredForm form);
    static std::optional<std::string> resourceText(const std::string& fileName);
    static void startDownload(const std::string& url, BytesCallback callback, float deadline);
    static Task IELoadFromURL(std::string url, BytesCallback callback, float deadline);
};

template <HasFields T>
std::optional<T> XMLStoreClass::LoadFromResources(const std::string& fileName) {
    const auto text = resourceText(fileName);
    if (!text)
        return std::nullopt;
    if (auto record = Deserialize<T>(*text, false))
        return record;
    throw DataError("the built-in copy of " + fileName + " is damaged");
}

template <HasFields T>
T XMLStoreClass::LoadAndSave(const T& data, const std::string& fileName) {
    const auto stored = LoadFromXml<T>(fileName);
    return stored ? *stored : LoadFromResources<T>(fileName).value_or(data);
}

template <HasFields T>
void XMLStoreClass::LoadFromURL(const std::string& url, Callback<std::optional<T>> callback, bool encoded,
                                float deadline) {
    startDownload(url, BytesCallback::unowned([callback, encoded](std::optional<std::string> bytes) {
                      callback(Deserialize<T>(bytes.value_or(""), encoded));
                  }),
                  deadline);
}
