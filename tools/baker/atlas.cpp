/*
 * Packs the frames of one atlas into a single texture, then writes it as a PNG and as separately
 * compressed frames, with a property list and a material beside them. The slots filled in by the
 * packing say where each bitmap is pasted, and later serve both the frames' file and the property
 * list. Frames and slots are matched by index alone, so their order must stay the same throughout.
 * A slot measures the bare picture; the gutter around it is added where pixels are pasted or
 * compressed.
 */
#include "atlas.h"

#include "packing.h"
#include "shape.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <zstd.h>

#include <algorithm>
#include <sstream>

namespace baker {
namespace {

// Repeats the picture's edge pixels outwards, so that sampling just past an edge finds the
// picture's own colour: column -1 takes column 0. The slot must lie at least a gutter away from
// the texture's sides, and the picture must not be empty, since clamp needs its bounds in order.
void pasteWithGutter(Bitmap& texture, const Bitmap& picture, const Slot& slot) {
    for (int y = -gutter; y < slot.height + gutter; ++y) {
        const int row = std::clamp(y, 0, slot.height - 1);
        for (int x = -gutter; x < slot.width + gutter; ++x)
            texture.at(slot.x + x, slot.y + y) = picture.at(std::clamp(x, 0, slot.width - 1), row);
    }
}

std::string compress(const Bitmap& texture, const Slot& area) {
    std::vector<Pixel> pixels;
    for (int y = area.y; y < area.y + area.height; ++y)
        pixels.insert(pixels.end(), &texture.at(area.x, y), &texture.at(area.x, y) + area.width);
    const std::size_t byteCount = pixels.size() * sizeof(Pixel);
    std::string block(ZSTD_compressBound(byteCount), '\0');
    // The bound makes room for the worst case; the block is then cut to what was written.
    block.resize(ZSTD_compress(block.data(), block.size(), pixels.data(), byteCount, 1));
    return block;
}

/// Sixteen bits a value: the octagon, the count of solid areas, those areas, then the covers.
std::string encodeShape(const std::optional<Shape>& shape) {
    if (!shape)
        return "";
    std::vector<std::int16_t> values{};
    for (const int value : {shape->left, shape->top, shape->right, shape->bottom, shape->lowSum,
                            shape->highSum, shape->lowDifference, shape->highDifference})
        values.push_back(static_cast<std::int16_t>(value));
    // Only the solid areas are counted, as the covers fill what is left: two solids and one cover
    // give 8 + 1 + 12 values, or 42 bytes.
    values.push_back(static_cast<std::int16_t>(shape->solids.size()));
    for (const std::vector<Slot>* areas : {&shape->solids, &shape->covers})
        for (const Slot& area : *areas)
            for (const int value : {area.x, area.y, area.x + area.width, area.y + area.height})
                values.push_back(static_cast<std::int16_t>(value));
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(std::int16_t));
}

/// What the engine's `FrameFile` reads.
std::string encodeFrames(const Bitmap& texture, const std::vector<Slot>& slots) {
    constexpr int wordsPerEntry = 8;
    const int count = static_cast<int>(slots.size());
    // Offsets count from the start of the file, so the header's size must be known before the
    // first block: two frames take (1 + 16) * 4 = 68 bytes. A first block of 100 bytes and a shape
    // of 42 then put the second block at 210.
    const int headerBytes = (1 + wordsPerEntry * count) * static_cast<int>(sizeof(std::int32_t));
    // The version fills the top byte, which leaves 24 bits for the count.
    std::vector<std::int32_t> header{count | framesVersion << 24};
    std::string blocks;
    for (const Slot& slot : slots) {
        const Slot area{slot.x - gutter, slot.y - gutter, slot.width + 2 * gutter, slot.height + 2 * gutter};
        const std::string block = compress(texture, area);
        const std::string shape = encodeShape(shapeOf(texture, area));
        const int blockOffset = headerBytes + static_cast<int>(blocks.size());
        header.insert(header.end(),
                      {area.x, area.y, area.width, area.height, blockOffset, static_cast<int>(block.size()),
                       blockOffset + static_cast<int>(block.size()), static_cast<int>(shape.size())});
        blocks += block + shape;
    }
    return std::string(reinterpret_cast<const char*>(header.data()), headerBytes) + blocks;
}

// In a property list a key and its value are siblings, so the value goes straight after its key.
// Its node is returned to be filled in or nested into.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

std::string braced(Pair pair) {
    return fmt::format("{{{:g},{:g}}}", pair.x, pair.y);
}

void describeFrame(pugi::xml_node entry, const Frame& frame, const Slot& slot) {
    // Doubled braces print one, as in {{10,20},{30,40}}: the slot without its gutter.
    const std::string textureRect =
        fmt::format("{{{{{},{}}},{{{},{}}}}}", slot.x, slot.y, slot.width, slot.height);
    addEntry(entry, "spriteOffset", "string").text() = braced(frame.offset).c_str();
    addEntry(entry, "spriteSize", "string").text() = braced(frame.size).c_str();
    addEntry(entry, "spriteSourceSize", "string").text() = braced(frame.sourceSize).c_str();
    addEntry(entry, "textureRect", "string").text() = textureRect.c_str();
    addEntry(entry, "textureRotated", "false");
}

std::string describe(const std::vector<Frame>& frames, const std::vector<Slot>& slots) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node entries = addEntry(list.append_child("dict"), "frames", "dict");
    for (std::size_t i = 0; i < frames.size(); ++i)
        describeFrame(addEntry(entries, frames[i].name, "dict"), frames[i], slots[i]);

    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

} // namespace

// The stamp has no extension, so its file name is the atlas's name, from which the other paths can
// be rebuilt.
AtlasFiles::AtlasFiles(const Path& output, const std::string& name)
    : name(name), texture(output / "textures" / (name + ".png")),
      frames(output / "textures" / (name + ".frames")), description(output / "text" / (name + ".plist")),
      material(output / "materials" / (name + ".yaml")), stamp(output / "stamps" / name) {}

void writeAtlas(const AtlasFiles& files, const std::vector<Frame>& frames, const Path& source) {
    std::vector<Slot> slots;
    for (const Frame& frame : frames)
        slots.push_back({.width = frame.bitmap.width, .height = frame.bitmap.height});
    const std::optional<Slot> whole = pack(slots);
    if (!whole)
        throw Fault(source, fmt::format("the pictures do not fit {0} by {0} pixels", largestTexture));

    Bitmap texture(whole->width, whole->height);
    for (std::size_t i = 0; i < frames.size(); ++i)
        pasteWithGutter(texture, frames[i].bitmap, slots[i]);

    writeFile(files.texture, encodePng(texture));
    writeFile(files.frames, encodeFrames(texture, slots));
    writeFile(files.description, describe(frames, slots));
    writeFile(files.material, fmt::format("texture: {}\n", files.name));
}

} // namespace baker
