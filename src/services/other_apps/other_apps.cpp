#include "services/other_apps/other_apps.h"

#include "core/obj_base.h"
#include "core/settings.h"
#include "core/stores/json_store.h"
#include "engine/net/download.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

#include <system_error>

namespace {

/// The root's clock, which goes on under a card.
float gameTime() {
    return ObjBase::Root->now();
}

bool isWholeAddress(const std::string& iconUrl) {
    return iconUrl.find("http://") != iconUrl.npos || iconUrl.find("https://") != iconUrl.npos;
}

} // namespace

std::string OtherApps::urlPrefix() {
    return Settings::get().otherAppsBase();
}

bool OtherApps::isFresh() {
    return lastURLTime >= 0 && gameTime() - lastURLTime <= MAX_URL_DELAY;
}

void OtherApps::GetApps(OnComplete onComplete) {
    if (!otherApps)
        otherApps = std::make_shared<OtherApps>();
    const auto loader = otherApps; // The caller may clear it from inside its callback.
    if (loader->ready && isFresh())
        onComplete(loader->recordApps, loader->iconTextures);
    else
        loader->Load(std::move(onComplete));
}

void OtherApps::Load(OnComplete caller) {
    onComplete.push_back(std::move(caller));
    if (onComplete.size() > 1)
        return;
    ObjBase::initROOT();
    ready = false;
    if (isFresh()) {
        recordApps = loadFromLocal();
        LoadIcons();
    } else {
        loadFromURL();
    }
}

// The list.

void OtherApps::loadFromURL() {
    const auto onAnswer = [loader = shared_from_this()](std::optional<RecordApps> apps) {
        loader->onLoadFromUrlComplete(std::move(apps));
    };
    LoadFromURL<RecordApps>(urlPrefix() + fileNameUrl, Callback<std::optional<RecordApps>>::unowned(onAnswer),
                            false);
}

void OtherApps::onLoadFromUrlComplete(std::optional<RecordApps> apps) {
    recordApps = apps ? std::move(*apps) : loadFromLocal();
    LoadIcons();
}

RecordApps OtherApps::loadFromLocal() {
    if (auto stored = LoadFromXml<RecordApps>(fileNameLocal))
        return std::move(*stored);
    const RecordApps builtIn{RecordApps::appsLocal};
    save(builtIn);
    return builtIn;
}

void OtherApps::save(const RecordApps& record) try {
    SaveToXml(record, fileNameLocal);
} catch (const SaveError& failure) {
    Log::warning("{}", failure.what());
}

// The icons.

void OtherApps::LoadIcons() {
    const int total = static_cast<int>(recordApps.apps.size());
    count = 0;
    iconTextures.assign(total, nullptr);
    if (total == 0)
        finish();
    for (int index = 0; index < total; ++index) {
        const std::string icon = recordApps.apps[index].icon_url;
        if (icon.empty())
            onLoadTextureComplete(nullptr, index);
        else
            LoadTexture(isWholeAddress(icon) ? icon : urlPrefix() + icon, index);
    }
}

void OtherApps::LoadTexture(const std::string& fileName, int index) {
    if (const auto cached = isFresh() ? LoadTextureFromLocal(cacheFile(index)) : nullptr)
        onLoadTextureComplete(cached, index);
    else
        JsonStoreClass::root()->startTask(downloadIcon(shared_from_this(), fileName, index));
}

Task OtherApps::downloadIcon(std::shared_ptr<OtherApps> loader, std::string address, int index) {
    const Download download(std::move(address));
    co_await download.finished();
    loader->onLoadTextureFromUrlComplete(download.picture(), index);
}

void OtherApps::onLoadTextureFromUrlComplete(Asset<Texture> tex, int index) {
    if (tex)
        SaveTexture(cacheFile(index), *tex);
    else
        tex = LoadTextureFromLocal(cacheFile(index));
    onLoadTextureComplete(std::move(tex), index);
}

void OtherApps::onLoadTextureComplete(Asset<Texture> tex, int index) {
    iconTextures[index] = std::move(tex);
    if (++count == std::ssize(iconTextures))
        finish();
}

void OtherApps::finish() {
    ready = true;
    save(recordApps);
    lastURLTime = gameTime();
    for (const OnComplete& caller : std::exchange(onComplete, {}))
        caller(recordApps, iconTextures);
}

std::string OtherApps::cacheFile(int index) const {
    return getPath() + Files::safeName(recordApps.apps[index].icon_url) + ".png";
}

Asset<Texture> OtherApps::LoadTextureFromLocal(const std::string& fileName) {
    const auto bytes = Files::read(fileName, Download::usualLimit);
    if (!bytes)
        return nullptr;
    Log::info("LoadTextureFromLocal: {}", fileName);
    return Texture::decode(*bytes, fileName);
}

void OtherApps::SaveTexture(const std::string& fileName, const Texture& tex) try {
    Files::write(fileName, tex.image().encodePng());
} catch (const std::system_error& failure) {
    Log::warning("{}", failure.what());
}
