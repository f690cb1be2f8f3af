/*
 * Feeds arbitrary bytes to the readers of outside data and throws std::logic_error when something
 * that must hold does not. Stored records go through readAndSave, which parses, writes and parses
 * again; some targets then use the fields too. Bundles are built under a container in the world,
 * played for four frames and freed, and pictures are decoded within small bounds. The returned
 * bool tells accepted from refused, and both are normal results.
 */
#include "fuzz/targets.h"

#include "core/account.h"
#include "core/localization.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/net/picture_download.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "services/ads/record_ads.h"
#include "services/other_apps/record_apps.h"
#include "services/promotion/bundle.h"
#include "services/promotion/record_ads_states.h"

#include <cmath>

namespace {

struct Syntax {
    std::optional<StoredValue> (*read)(std::string_view);
    std::string (*write)(const StoredValue&, StoredForm);
};
constexpr Syntax xml{readXml, writeXml}, json{readJson, writeJson};

// An exception, unlike assert, also works in builds with NDEBUG.
void promise(bool kept, const char* what) {
    if (!kept)
        throw std::logic_error(what);
}

template <class Record>
std::optional<Record> load(std::string_view file, Syntax syntax, StoredForm form) {
    return Stored::toRecord<Record>(syntax.read(StoredFile::unwrap(file, form)));
}

template <class Record>
std::string saved(const Record& record, Syntax syntax, StoredForm form) {
    // The scrambling is added here, after the writer, and load takes it off again through unwrap.
    const std::string text = syntax.write(Stored::fromRecord(record), form);
    return form == StoredForm::scrambled ? Scramble::EncodeString(text) : text;
}

/// Reads a record, and checks that the game could save it and read it again. A scrambled kind is
/// also tried as plain text, since few mutations get through the scrambling.
template <class Record>
std::optional<Record> readAndSave(std::string_view bytes, Syntax syntax, StoredForm form) {
    auto record = load<Record>(bytes, syntax, form);
    if (!record && form == StoredForm::scrambled)
        record = load<Record>(bytes, syntax, StoredForm::plain);
    // The copy is saved in the kind's own form even if the record was read as plain text, so the
    // scrambled path is tried as well. The promise covers that the copy can be read, not that its
    // fields are equal.
    if (record)
        promise(load<Record>(saved(*record, syntax, form), syntax, form).has_value(),
                "a saved record is lost");
    return record;
}

bool account(std::string_view bytes) {
    const auto record = readAndSave<RecordAccount>(bytes, xml, StoredForm::scrambled);
    // The result is dropped: the call is made for the conversion itself, which has to cope with
    // whatever number the bytes held.
    if (record)
        Date::fromFileTime(record->birthday);
    return record.has_value();
}

bool scrambledJson(std::string_view bytes) {
    const auto history = readAndSave<RecordAdsStates>(bytes, json, StoredForm::scrambled);
    // value_or returns a record by value, and the loop's reference to its member keeps that
    // temporary alive until the loop ends.
    for (const RecordAdsState& state : history.value_or(RecordAdsStates{}).states)
        Date::fromFileTime(state.date).secondsSince({});
    return history.has_value();
}

bool localization(std::string_view bytes) {
    const auto table = readAndSave<RecordLocalization::TableFile>(bytes, json, StoredForm::plain);
    if (!table)
        return false;
    for (const StringLocalized& entry : table->list) {
        entry.ToLowerClone();
        entry.ToUpperClone();
    }
    return true;
}

bool adConfiguration(std::string_view bytes) {
    const auto ads = readAndSave<RecordAds>(bytes, json, StoredForm::scrambled);
    return ads && !ads->ToString().empty();
}

bool otherApps(std::string_view bytes) {
    const auto list = readAndSave<RecordApps>(bytes, xml, StoredForm::plain);
    for (const RecordAppsData& app : list.value_or(RecordApps{}).apps) {
        const std::string file = Files::safeName(app.icon_url);
        // The braces build a string of three characters, so a NUL inside the name is found too.
        // Refusing a leading dot also rules out "..".
        promise(!file.empty() && file.front() != '.' && file.find_first_of({'/', '\\', '\0'}) == file.npos,
                "an icon's file leaves the data folder");
    }
    return list.has_value();
}

void playFor(int frames, const Object& top) {
    for (int frame = 0; frame < frames; ++frame) {
        Time::advance(Time::longestFrame);
        World::get().startPending();
        World::get().step(StepGroup::normal);
        ClipPlayer::advanceAll();
        top.walk(Search::all, [](const Object& object) {
            // This runs after each frame, so a position that breaks down on the way is caught. z
            // is compared exactly, and NaN fails the comparison too.
            const Vec3 place = object.position();
            promise(std::isfinite(place.x) && std::isfinite(place.y) && place.z == 0,
                    "an object leaves its plane");
        });
    }
}

bool playBundle(std::string_view bytes) {
    const Ref<Object> container = Object::create("container");
    bool accepted = true;
    try {
        playFor(4, *Bundle::create(bytes, "promo", container));
    } catch (const DataError&) {
        // A DataError counts as a refusal whether it comes from building or from playing. A broken
        // promise is a std::logic_error and passes this handler by.
        accepted = false;
        promise(container->childCount() == 0, "a refused bundle leaves objects behind");
    }
    // Without these two calls the objects of one input would still be in the world when the next
    // one is played.
    container->destroy();
    World::get().freeDestroyed();
    return accepted;
}

/// Few mutations keep the lengths of a bundle's parts right, so "TEMPLATE---CLIP" is packed here.
std::string packed(std::string_view texts) {
    static const std::string picture = Image(2, 2).encodePng();
    const std::size_t cut = texts.find("---");
    // The test for npos is needed because npos + 3 wraps round to 2, which would take the clip
    // from the middle of the template. Without dashes the whole text is the template and the clip
    // is empty.
    const std::string_view tree = texts.substr(0, cut), clip = cut == texts.npos ? "" : texts.substr(cut + 3);
    // Each size counts bytes, and the next header follows the content directly: "ab---cd" gives "2
    // promo.yaml", a line break, then "ab2 clip.yaml".
    return fmt::format("bundle 1\n{} promo.yaml\n{}{} clip.yaml\n{}{} picture.png\n{}", tree.size(), tree,
                       clip.size(), clip, picture.size(), picture);
}

bool bundle(std::string_view bytes) {
    // Bytes that begin like a bundle are passed unchanged, so damaged headers and wrong lengths
    // are tried as well.
    return playBundle(bytes.starts_with("bundle") ? std::string(bytes) : packed(bytes));
}

/// A downloaded picture is decoded only within its bounds, and comes out no larger than its place.
bool picture(std::string_view bytes) {
    // 64 << 10 is 65536 bytes, and 256 * 256 is 65536 pixels, far more than the 16 by 16 that may
    // come out.
    const PictureDownload::Bounds bounds{.place = {16, 16}, .bytes = 64 << 10, .pixels = 256 * 256};
    const auto decoded = PictureDownload::decode(bytes, bounds);
    if (!decoded.image)
        return false;
    const Image& image = *decoded.image;
    promise(image.width() >= 1 && image.height() >= 1 && image.width() <= 16 && image.height() <= 16,
            "a picture is larger than its place");
    return true;
}

} // namespace

const std::map<std::string_view, FuzzTarget>& fuzzTargets() {
    // The keys are views of string literals, so they stay valid as long as the map, which is built
    // at the first call.
    static const std::map<std::string_view, FuzzTarget> targets{
        {"account", account},           {"scrambled_json", scrambledJson},
        {"localization", localization}, {"ad_configuration", adConfiguration},
        {"other_apps", otherApps},      {"bundle", bundle},
        {"picture", picture},
    };
    return targets;
}
