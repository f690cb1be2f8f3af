#pragma once

#include "core/sprites/property_list.h"
#include "engine/base/math.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

/// One frame of an atlas.
struct TextureMapItem {
    std::string picName;
    Rect spriteColorRect;  ///< The part of the untrimmed picture that is not transparent.
    Vec2 spriteOffset;     ///< From the centre of the untrimmed picture to that of the stored one, y upwards.
    Vec2 spriteSize;       ///< Of the stored picture, in scene units.
    Vec2 spriteSourceSize; ///< Of the untrimmed picture.
    bool spriteTrimmed = false;
    Rect textureRect;            ///< In pixels from the top left corner of the texture.
    bool textureRotated = false; ///< Stored turned by a quarter turn.

    void init(std::string name, const Property* hash);
    /// The size in the texture, as it would be were the picture not turned.
    Vec2 GetTextureSize() const;
    std::string ToString() const;

    // A value that is missing or malformed gives zeros, or false.

    /// From "{{x,y},{w,h}}".
    static Rect getRect(const Property* value);
    /// From "{x,y}".
    static Vec2 getVector2(const Property* value);
    static bool getBool(const Property* value);
};

/// The description of an atlas: where each named frame lies in the texture.
class TextureMapPlist {
public:
    /// Takes the name, and reads the text resource of that name.
    void init(const std::string& name);
    /// Does nothing once a description has been read.
    void load(const std::string& filename);

    std::optional<TextureMapItem> getItem(const std::string& itemName) const;
    std::vector<TextureMapItem> getItemList() const;

    /// Null when the description was missing or unreadable.
    const Property* getHashTable() const { return hashTable ? &*hashTable : nullptr; }
    const std::string& getPlistFileName() const { return plistFileName; }

    /// Logs the sprites that draw from another copy of this atlas.
    void searchHashTable() const;

private:
    const Property* frames() const;

    std::string plistFileName;
    std::optional<Property> hashTable;
    std::unordered_map<std::string, TextureMapItem> index; ///< Every glyph of every text comes through here.
};
