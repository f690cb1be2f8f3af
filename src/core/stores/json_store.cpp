#include "core/stores/json_store.h"

#include "core/account.h"
#include "core/obj_base.h"
#include "engine/base/utf8.h"
#include "engine/storage/files.h"

namespace {

// A plain file starts a line between two items. The break also lands inside a string that holds these
// characters, where JSON forbids it, so the reader takes it out again.
constexpr std::string_view betweenItems = "},{";
constexpr std::string_view betweenItemsInFile = "},\n{";

/// Carries the downloads of the screens that come before the root.
class DownloadHost : public Component {
public:
    COMPONENT(DownloadHost, Component)
};

REGISTER_COMPONENT(DownloadHost);

/// Hands `use` the text as it reads back from the buffer file, or as it came when there can be none.
void passThroughBuffer(const std::string& url, const std::string& text,
                       const std::function<void(std::string_view)>& use) {
    const std::string folder = JsonStoreClass::FileNamePath(JsonStoreClass::bufferFolderName);
    const std::string path = folder + Files::safeName(JsonStoreClass::ExtractFileName(url));
    std::string json = StoredFile::unwrap(text, StoredForm::plain);
    try {
        Files::makeFolder(folder);
        Files::write(path, text, Files::Access::usual, Files::Durability::cache); // Gone in a moment.
        json = StoredFile::load(path, StoredForm::plain);
        Files::remove(path);
    } catch (const std::system_error& failure) {
        Log::warning("cannot buffer a download: {}", failure.what());
    }
    use(json);
}

} // namespace

std::string JsonStoreClass::FileNamePath(const std::string& fileName) {
    const std::string folder = ACCOUNT::LocalPath();
    return fileName.find(folder) == std::string::npos ? folder + fileName : fileName;
}

std::string JsonStoreClass::ExtractFileName(std::string_view url) {
    const char separator = url.find('\\') == url.npos ? '/' : '\\';
    return Utf8::split(Utf8::split(url, separator).back(), '?').front();
}

void JsonStoreClass::SaveToJson(std::nullptr_t, const std::string& fileName, bool) {
    StoredFile::remove(FileNamePath(fileName));
}

Task JsonStoreClass::IELoadFromURL(std::string url, TextCallback callback) {
    return StoredFile::download(std::move(url), std::move(callback));
}

Ref<Component> JsonStoreClass::root() {
    if (ObjBase::Root)
        return ObjBase::Root->get<Component>();
    static Ref<DownloadHost> standIn;
    if (!standIn) {
        const Ref<Object> object = Object::create("Downloads");
        object->keepAcrossLoads();
        object->setHold(Hold::ignores);
        standIn = object->add<DownloadHost>();
    }
    return standIn;
}

JsonStoreClass JsonStoreClass::GetClone() const {
    return Clone(*this);
}

void JsonStoreClass::save(const StoredValue& record, const std::string& fileName, StoredForm form) {
    std::string json = writeJson(record, form);
    if (form == StoredForm::plain)
        json = Utf8::replace(json, betweenItems, betweenItemsInFile);
    StoredFile::save(FileNamePath(fileName), json, form);
}

std::optional<StoredValue> JsonStoreClass::parse(std::string_view json) {
    return readJson(Utf8::replace(json, betweenItemsInFile, betweenItems));
}

std::string JsonStoreClass::resourceText(const std::string& fileName) {
    const std::string name = fileName.substr(0, fileName.rfind('.'));
    const auto text = Resources::text("json/" + name);
    if (!text)
        Log::error("unable to load {}", name);
    return text.value_or("");
}

void JsonStoreClass::downloadThroughBuffer(const std::string& url,
                                           std::function<void(std::string_view)> use) {
    const auto onText = [url, use](std::optional<std::string> text) {
        passThroughBuffer(url, text.value_or(""), use);
    };
    root()->startTask(IELoadFromURL(url, TextCallback::unowned(onText)));
}
