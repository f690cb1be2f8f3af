#include "atlas.h"

#include "packing.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace baker {
namespace {

void pasteWithGutter(Bitmap& texture, const Bitmap& picture, const Slot& slot) {
    for (int y = -gutter; y < slot.height + gutter; ++y) {
        const int row = std::clamp(y, 0, slot.height - 1);
        for (int x = -gutter; x < slot.width + gutter; ++x)
            texture.at(slot.x + x, slot.y + y) = picture.at(std::clamp(x, 0, slot.width - 1), row);
    }
}

pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

std::string braced(Pair pair) {
    return fmt::format("{{{:g},{:g}}}", pair.x, pair.y);
}

void describeFrame(pugi::xml_node entry, const Frame& frame, const Slot& slot) {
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

AtlasFiles::AtlasFiles(const Path& output, const std::string& name)
    : name(name), texture(output / "textures" / (name + ".png")),
      description(output / "text" / (name + ".plist")), material(output / "materials" / (name + ".yaml")),
      stamp(output / "stamps" / name) {}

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
    writeFile(files.description, describe(frames, slots));
    writeFile(files.material, fmt::format("texture: {}\n", files.name));
}

} // namespace baker
