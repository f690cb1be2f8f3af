/*
 * Reads the description of a texture atlas and answers by name where each frame lies. `init` keeps
 * the name and calls `load`, which parses the text and fills `index` from the tables under
 * "frames". `getItem` looks in that index alone, while `getItemList` walks the parsed tree. The
 * values inside a frame are strings of braces and numbers, and one reader turns them into
 * rectangles and vectors. A description that cannot be read leaves the index empty, so that
 * lookups find nothing.
 */
#include "core/sprites/atlas.h"

#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/base/utf8.h"
#include "engine/scene/scene.h"

#include <array>

namespace {

/// No texture comes near this many pixels.
constexpr double largestNumber = 1e6;

// Braces become spaces, which `parseDecimal` trims away, so that "{{2,3},{10,20}}" splits at its
// commas into four pieces and gives 2, 3, 10 and 20. How the braces are nested is not checked.
template <std::size_t count>
std::array<float, count> readNumbers(const Property* value) {
    std::string text = value ? value->text : "";
    std::ranges::replace_if(
        text, [](char c) { return c == '{' || c == '}'; }, ' ');
    const auto pieces = Utf8::split(text, ',');
    // One piece too many or too few, or one bad number below, gives zeros for all, so that a
    // caller never gets a half-read rectangle.
    if (pieces.size() != count)
        return {};
    std::array<float, count> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        const auto number = parseDecimal(pieces[i]);
        // The bound also keeps the cast to float within range.
        if (!number || std::abs(*number) > largestNumber)
            return {};
        numbers[i] = static_cast<float>(*number);
    }
    return numbers;
}

std::string describe(Vec2 pair) {
    return fmt::format("({}, {})", pair.x, pair.y);
}

std::string describe(Rect rect) {
    return fmt::format("({}, {}, {}, {})", rect.x, rect.y, rect.width, rect.height);
}

} // namespace

// Without a table only the name is set and the other fields keep their values. A missing key needs
// no check here, since `find` gives null and the readers turn that into zeros or false.
void TextureMapItem::init(std::string name, const Property* hash) {
    picName = std::move(name);
    if (!hash)
        return;
    spriteColorRect = getRect(hash->find("spriteColorRect"));
    spriteOffset = getVector2(hash->find("spriteOffset"));
    spriteSize = getVector2(hash->find("spriteSize"));
    spriteSourceSize = getVector2(hash->find("spriteSourceSize"));
    spriteTrimmed = getBool(hash->find("spriteTrimmed"));
    textureRect = getRect(hash->find("textureRect"));
    textureRotated = getBool(hash->find("textureRotated"));
}

Vec2 TextureMapItem::GetTextureSize() const {
    // A turned frame whose rectangle is 30 by 50 gives 50 by 30.
    return textureRotated ? Vec2(textureRect.height, textureRect.width) : textureRect.size();
}

std::string TextureMapItem::ToString() const {
    return fmt::format("TextureMapItem[ picture={}, spriteColorRect={}, spriteOffset={}, spriteSize={}"
                       ", spriteSourceSize={}, spriteTrimmed={}, textureRect={}, textureRotated={}]",
                       picName, describe(spriteColorRect), describe(spriteOffset), describe(spriteSize),
                       describe(spriteSourceSize), spriteTrimmed, describe(textureRect), textureRotated);
}

Rect TextureMapItem::getRect(const Property* value) {
    const auto [x, y, width, height] = readNumbers<4>(value);
    return {x, y, width, height};
}

Vec2 TextureMapItem::getVector2(const Property* value) {
    const auto [x, y] = readNumbers<2>(value);
    return {x, y};
}

bool TextureMapItem::getBool(const Property* value) {
    // Only a true or false element sets `boolean`, so the string "true" counts as false.
    return value && value->boolean;
}

void TextureMapPlist::init(const std::string& name) {
    if (name.empty()) {
        Log::debug("------ TextureMapPlist: flistFileName == NULL");
        return;
    }
    plistFileName = name;
    load(name);
}

void TextureMapPlist::load(const std::string& filename) {
    // Only a successful parse fills the table, so a call after a failure tries again, and one
    // after a success changes nothing, even with another file name.
    if (hashTable)
        return;
    hashTable = Property::parse(Resources::text(filename).value_or(""));
    if (const Property* entries = frames())
        for (const Property& entry : entries->items)
            if (entry.kind == Property::Kind::table)
                index[entry.key].init(entry.key, &entry);
}

std::optional<TextureMapItem> TextureMapPlist::getItem(const std::string& itemName) const {
    // This is only logged; the search then runs over an empty index and gives nothing.
    if (!hashTable)
        Log::debug("--------- TextureMapPlist: getItem: hashTable == null, itemName={} in plistFileName={}",
                   itemName, plistFileName);
    const auto found = index.find(itemName);
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

// Goes through the tree because the index has no order of its own, and this way the items come in
// file order.
std::vector<TextureMapItem> TextureMapPlist::getItemList() const {
    std::vector<TextureMapItem> items;
    if (!hashTable)
        Log::info("--------- TextureMapPlist: getItemList: hashTable == null");
    else if (!frames())
        Log::info("--------- TextureMapPlist: getItemList: hash == null");
    else
        for (const Property& entry : frames()->items)
            if (const auto item = getItem(entry.key))
                items.push_back(*item);
    return items;
}

void TextureMapPlist::searchHashTable() const {
    for (const Ref<SpriteTextureMap2D>& sprite : Scene::findAll<SpriteTextureMap2D>()) {
        // Copies are matched by file name, and this one is left out by its address.
        const TextureMapPlist* other = sprite->getTexMap().get();
        if (other && other != this && other->plistFileName == plistFileName)
            Log::info("{} uses another copy of the atlas {}, which is {}", sprite->object().path(),
                      plistFileName, other->hashTable ? "loaded" : "empty");
    }
}

// Null before a successful load as well as when "frames" is absent or no table, so callers need a
// single check.
const Property* TextureMapPlist::frames() const {
    const Property* found = hashTable ? hashTable->find("frames") : nullptr;
    return found && found->kind == Property::Kind::table ? found : nullptr;
}
