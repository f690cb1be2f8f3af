#pragma once

#include "core/stores/xml_store.h"
#include "engine/base/resets.h"
#include "engine/net/picture_download.h"
#include "services/other_apps/record_apps.h"

#include <map>
#include <memory>

class Texture;

/// Fetches the list of the maker's other apps and their icons. What cannot be had from the server
/// comes from the last good copy on the device. A load runs to its end even if its instance is dropped.
class OtherApps : public XMLStoreClass, public std::enable_shared_from_this<OtherApps> {
public:
    /// One for each entry of the list; null where there is none.
    using Icons = std::vector<Asset<Texture>>;
    using OnComplete = Callback<const RecordApps&, const Icons&>;

    /// Seconds of game time for which a load stays fresh.
    static constexpr float MAX_URL_DELAY = 3600;
    static inline std::string fileNameLocal = "other-apps.xml";
    static inline std::string fileNameUrl = "other-apps.xml";
    static std::string urlPrefix();

    /// An icon is cut to its tile, 200 pixels on the widest screen, before it is kept; a larger file
    /// or picture is left out. The cache keeps the files as they came, so it holds at most
    /// `mostIcons` times `iconBounds.bytes`.
    static constexpr PictureDownload::Bounds iconBounds{
        .place = {200, 200}, .bytes = 512 << 10, .pixels = 1024 * 1024};
    /// Different icons in one list; the entries after them have none.
    static constexpr int mostIcons = 24;
    /// The folder of the data folder that caches the icons, and nothing else.
    static inline std::string iconFolder = "other-apps/";

    /// Calls back exactly once; at once when nothing has to be downloaded.
    static void GetApps(OnComplete onComplete);
    /// Lets go of the list and the icons in memory.
    static void ClearApps() { otherApps = nullptr; }

    /// While a load is running, the caller is answered with that one.
    void Load(OnComplete caller);
    bool IsReady() const { return ready; }
    const RecordApps& getApps() const { return recordApps; }
    const Icons& getTextures() const { return iconTextures; }

private:
    static bool isFresh();

    void loadFromURL();
    void onLoadFromUrlComplete(std::optional<RecordApps> apps);
    static RecordApps loadFromLocal();
    static void save(const RecordApps& record);

    void LoadIcons();
    /// `index` is the first of the entries that show the icon at that address.
    void LoadTexture(const std::string& fileName, int index);
    static Task fetchIcon(std::shared_ptr<OtherApps> loader, std::string address, int index);
    static Task readCachedIcon(std::string fileName, Asset<Texture>* tex);
    void onLoadTextureFromUrlComplete(Asset<Texture> tex, int index);
    void onLoadTextureComplete(Asset<Texture> tex, int index);
    void finish();

    std::string cacheFile(int index) const;
    /// Decodes on the game's thread; a load decodes beside it.
    static Asset<Texture> LoadTextureFromLocal(const std::string& fileName);
    /// Encodes on the game's thread; a load keeps the downloaded file instead.
    static void SaveTexture(const std::string& fileName, const Texture& tex);
    static void keepIcon(const std::string& fileName, std::string bytes);
    /// Removes the cached icons that the list no longer names.
    void forgetOtherIcons() const;

    static inline std::shared_ptr<OtherApps> otherApps;
    static inline float lastURLTime = -1; ///< When the last load of this run ended.
    static const Resets::Entry startsAfresh;

    RecordApps recordApps;
    Icons iconTextures;
    std::vector<OnComplete> onComplete;      ///< Those who wait for the running load.
    std::map<int, std::vector<int>> sharers; ///< For the first entry of each icon, all that show it.
    bool ready = false;
    int count = 0;   ///< Icons of the running load that are settled.
    WaitEnd waitEnd; ///< When the running load gives up on the server, list and icons together.
};
