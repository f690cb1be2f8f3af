/*
 * Turns records into XML text and back for storage, and starts downloads. The typed templates in
 * the header convert between records and trees; the private functions here take over from there,
 * trading trees for text and leaving reading, writing and scrambling to `StoredFile`. Saving,
 * loading and deleting put the same `getPath()` prefix before a name, so they agree on the file.
 */
#include "core/stores/xml_store.h"

#include "core/stores/json_store.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

std::string XMLStoreClass::getPath() {
    return Device::isMobile() ? Device::dataFolder() + "/" : "";
}

void XMLStoreClass::SaveToXml(std::nullptr_t, const std::string& fileName) {
    StoredFile::remove(getPath() + fileName);
}

void XMLStoreClass::SaveToEncrypted(std::nullptr_t, const std::string& fileName) {
    StoredFile::remove(getPath() + fileName);
}

// A download task needs a living component to run on: one of the main camera's object or, while
// there is no camera, the JSON store's root.
Ref<Component> XMLStoreClass::GetRoot() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->object().get<Component>() : JsonStoreClass::root();
}

XMLStoreClass XMLStoreClass::getClone() const {
    return Clone(*this);
}

void XMLStoreClass::save(const StoredValue& record, const std::string& fileName, StoredForm form) {
    StoredFile::save(getPath() + fileName, writeXml(record, form), form);
}

void XMLStoreClass::saveBeside(const StoredValue& record, const std::string& fileName, StoredForm form) {
    StoredFile::saveBeside(getPath() + fileName, writeXml(record, form), form);
}

std::optional<StoredValue> XMLStoreClass::load(const std::string& fileName, StoredForm form) {
    return readXml(StoredFile::load(getPath() + fileName, form));
}

// Cuts at the first dot, so "a.b.save" also becomes "xml/a". A name without a dot is used whole.
std::optional<std::string> XMLStoreClass::resourceText(const std::string& fileName) {
    return Resources::text("xml/" + fileName.substr(0, fileName.find('.')));
}

void XMLStoreClass::startDownload(const std::string& url, BytesCallback callback, float deadline) {
    const Ref<Component> host = GetRoot();
    Log::info("{}", host->object().name());
    host->startTask(IELoadFromURL(url, std::move(callback), deadline));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle by the time the bytes arrive.
Task XMLStoreClass::IELoadFromURL(std::string url, BytesCallback callback, float deadline) {
    Log::info("Load From Url={}", url);
    const auto onBytes = BytesCallback::unowned([callback](std::optional<std::string> bytes) {
        if (bytes)
            Log::info("Load From URL done");
        // Runs without bytes too, so the caller also hears of a failure.
        callback(std::move(bytes));
    });
    co_await StoredFile::download(url, onBytes, deadline);
}
