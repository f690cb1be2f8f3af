/*
 * Loads a list of apps and then an icon for each entry, and answers all waiting callers together.
 * `Load` takes the list from the server, or from the device while the last load is fresh;
 * `LoadIcons` starts one task for each different icon, and `finish` runs once every entry is
 * settled, with or without a picture. Tasks and callbacks hold a shared pointer to the loader, so
 * clearing `otherApps` does not cut a load short. Time is counted on the root object's clock, and
 * disk writing is handed to errands.
 */
#include "services/other_apps/other_apps.h"

#include "core/obj_base.h"
#include "core/settings.h"
#include "core/stores/json_store.h"
#include "engine/net/download.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

#include <filesystem>
#include <set>
#include <system_error>

// Captures the starting value of `lastURLTime` when this entry is built, so a reset brings back
// "no load yet" without repeating the number.
const Resets::Entry OtherApps::startsAfresh(Resets::Stage::game, [never = lastURLTime] {
    otherApps.reset();
    lastURLTime = never;
});

namespace {

/// The root's clock, which goes on under a card.
float gameTime() {
    return ObjBase::Root->now();
}

/// The cached icon's name: the entry's own where it already ends as a picture's does.
std::string iconFileName(const std::string& iconUrl) {
    const std::string name = Files::safeName(iconUrl);
    const bool named = name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
    return named ? name : name + ".png";
}

bool isWholeAddress(const std::string& iconUrl) {
    return iconUrl.find("http://") != iconUrl.npos || iconUrl.find("https://") != iconUrl.npos;
}

} // namespace

std::string OtherApps::urlPrefix() {
    return Settings::get().otherAppsBase();
}

bool OtherApps::isFresh() {
    // The sign is tested first, so the root's clock is not asked before a load has ended. A load
    // that ended at 100 seconds is fresh up to and including 3700.
    return lastURLTime >= 0 && gameTime() - lastURLTime <= MAX_URL_DELAY;
}

void OtherApps::GetApps(OnComplete onComplete) {
    if (!otherApps)
        otherApps = std::make_shared<OtherApps>();
    const auto loader = otherApps; // The caller may clear it from inside its callback.
    // An instance whose load is still running is not ready, so its new caller goes to `Load` and
    // joins the queue.
    if (loader->ready && isFresh())
        onComplete(loader->recordApps, loader->iconTextures);
    else
        loader->Load(std::move(onComplete));
}

void OtherApps::Load(OnComplete caller) {
    // Queued before any work starts, because a fresh but empty list reaches `finish` within this
    // very call. Only the first caller starts a load; the others find the queue occupied and just
    // wait.
    onComplete.push_back(std::move(caller));
    if (onComplete.size() > 1)
        return;
    ObjBase::initROOT();
    ready = false;
    waitEnd = WaitEnd(); // The screen shows its daisy from now on.
    // True for a new instance made after `ClearApps`: the list that `finish` saved is read again
    // and the server is not asked for it.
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
                            false, waitEnd.secondsLeft());
}

void OtherApps::onLoadFromUrlComplete(std::optional<RecordApps> apps) {
    // Only a missing answer falls back to the device; an empty list from the server is taken as it
    // is.
    recordApps = apps ? std::move(*apps) : loadFromLocal();
    LoadIcons();
}

RecordApps OtherApps::loadFromLocal() {
    if (auto stored = LoadFromXml<RecordApps>(fileNameLocal))
        return std::move(*stored);
    const RecordApps builtIn{RecordApps::appsLocal};
    // Saved at once, so the next read finds a stored list.
    save(builtIn);
    return builtIn;
}

void OtherApps::save(const RecordApps& record) try {
    // A failed save is only logged, so `finish` goes on to answer its callers.
    SaveToXml(record, fileNameLocal);
} catch (const SaveError& failure) {
    Log::warning("{}", failure.what());
}

// The icons.

void OtherApps::LoadIcons() {
    const int total = static_cast<int>(recordApps.apps.size());
    count = 0;
    // Sized before anything is settled, since `onLoadTextureComplete` compares `count` with this
    // size to recognise the last entry.
    iconTextures.assign(total, nullptr);
    sharers.clear();
    std::map<std::string, int> firstByAddress; // One download for each address, however many show it.
    std::vector<std::pair<std::string, int>> icons;
    for (int index = 0; index < total; ++index) {
        const std::string& icon = recordApps.apps[index].icon_url;
        const std::string address = isWholeAddress(icon) ? icon : urlPrefix() + icon;
        if (icon.empty())
            continue;
        // For the icons a, b, a and an empty one, `sharers` becomes {0: [0, 2], 1: [1]} and
        // `icons` gets two downloads, for entries 0 and 1. Entry 3 was skipped above and is
        // settled without a picture below.
        const auto [first, isNew] = firstByAddress.try_emplace(address, index);
        sharers[first->second].push_back(index);
        if (isNew)
            icons.emplace_back(address, index);
    }
    if (std::ssize(icons) > mostIcons)
        Log::warning("The list of other apps has {} icons, of which the first {} are shown", icons.size(),
                     mostIcons);
    for (int index = 0; index < total; ++index)
        if (recordApps.apps[index].icon_url.empty())
            onLoadTextureComplete(nullptr, index);
    for (int icon = 0; icon < std::ssize(icons); ++icon) {
        const auto& [address, index] = icons[icon];
        // An icon beyond the limit still has to be settled, or `count` would not reach the total
        // and the callers would wait on.
        if (icon < mostIcons)
            LoadTexture(address, index);
        else
            onLoadTextureFromUrlComplete(nullptr, index);
    }
    // With no entries nothing is settled, so the end has to be called here.
    if (total == 0)
        finish();
}

void OtherApps::LoadTexture(const std::string& fileName, int index) {
    JsonStoreClass::root()->startTask(fetchIcon(shared_from_this(), fileName, index));
}

// The parameters are taken by value because the coroutine goes on after `LoadTexture` has
// returned, when references to its arguments could dangle.
Task OtherApps::fetchIcon(std::shared_ptr<OtherApps> loader, std::string address, int index) {
    const std::string cache = loader->cacheFile(index);
    Asset<Texture> tex;
    // While the last load is fresh the cached file comes first and a download only replaces a
    // missing one. Otherwise the server comes first and the cached file helps out when the
    // download brings no picture.
    if (isFresh())
        co_await readCachedIcon(cache, &tex);
    if (!tex) {
        // The screen shows its daisy until the last icon is settled, and the list took its share.
        const PictureDownload download(std::move(address), iconBounds, loader->waitEnd.secondsLeft());
        co_await download.finished();
        tex = download.picture();
        if (tex)
            keepIcon(cache, download.bytes());
        else
            co_await readCachedIcon(cache, &tex);
    }
    loader->onLoadTextureFromUrlComplete(std::move(tex), index);
}

Task OtherApps::readCachedIcon(std::string fileName, Asset<Texture>* tex) {
    const auto decoding = PictureDownload::decodeFileBeside(fileName, iconBounds);
    // `decoding` and the caller's `tex` live in coroutine frames, and `fetchIcon` waits for this
    // task, so both outlast the wait. If decoding fails, `*tex` is left as it was.
    co_await Wait::until([&] { return decoding.isDone(); });
    auto decoded = decoding.take();
    if (!decoded.image)
        co_return;
    Log::info("LoadTextureFromLocal: {}", fileName);
    *tex = Texture::fromImage(std::move(*decoded.image), fileName);
}

void OtherApps::onLoadTextureFromUrlComplete(Asset<Texture> tex, int index) {
    // `index` must be the first entry of its icon, since `sharers` has no other keys and `at`
    // throws for them.
    for (const int sharer : sharers.at(index))
        onLoadTextureComplete(tex, sharer);
}

void OtherApps::onLoadTextureComplete(Asset<Texture> tex, int index) {
    // Each entry counts once, and whatever comes after the last one is ignored.
    if (count == std::ssize(iconTextures))
        return;
    iconTextures[index] = std::move(tex);
    if (++count == std::ssize(iconTextures))
        finish();
}

void OtherApps::finish() {
    ready = true;
    save(recordApps);
    forgetOtherIcons();
    // Set before the callers are answered, like `ready`, so a `GetApps` from inside a callback is
    // served from memory. It is also set when the list came from the device, which puts off the
    // next request to the server as well.
    lastURLTime = gameTime();
    // The queue is emptied before the first call, so a `Load` from inside a callback starts a new
    // queue instead of changing the one being walked.
    for (const OnComplete& caller : std::exchange(onComplete, {}))
        caller(recordApps, iconTextures);
}

std::string OtherApps::cacheFile(int index) const {
    return getPath() + iconFolder + iconFileName(recordApps.apps[index].icon_url);
}

Asset<Texture> OtherApps::LoadTextureFromLocal(const std::string& fileName) {
    const auto bytes = Files::read(fileName, iconBounds.bytes);
    if (!bytes)
        return nullptr;
    Log::info("LoadTextureFromLocal: {}", fileName);
    auto decoded = PictureDownload::decode(*bytes, iconBounds);
    return decoded.image ? Texture::fromImage(std::move(*decoded.image), fileName) : nullptr;
}

void OtherApps::SaveTexture(const std::string& fileName, const Texture& tex) {
    keepIcon(fileName, tex.image().encodePng());
}

void OtherApps::keepIcon(const std::string& fileName, std::string bytes) {
    // A cache need not wait for the disk, nor the frame for the writing.
    Errands::post([fileName, bytes = std::move(bytes)] {
        // The folder may not exist before the first icon is kept, so it is made before the write.
        Files::makeFolder(getPath() + iconFolder);
        Files::write(fileName, bytes, Files::Access::usual, Files::Durability::cache);
    });
}

void OtherApps::forgetOtherIcons() const {
    std::set<std::string> named, formerPlaces;
    for (int index = 0; index < std::ssize(recordApps.apps); ++index) {
        // Built by `cacheFile`, so that the full paths begin exactly like those the folder listing
        // gives; they are compared as text.
        named.insert(cacheFile(index));
        // Earlier releases kept them, encoded again, beside the records.
        formerPlaces.insert(getPath() + Files::safeName(recordApps.apps[index].icon_url) + ".png");
    }
    Errands::post(
        [folder = getPath() + iconFolder, named = std::move(named), formerPlaces = std::move(formerPlaces)] {
            // With an error code, a folder that does not exist gives an empty listing instead of
            // an exception.
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(folder, error))
                if (!named.contains(entry.path().string()))
                    Files::remove(entry.path().string());
            for (const std::string& file : formerPlaces)
                Files::remove(file);
        });
}
