#pragma once

#include "engine/base/resources.h"
#include "engine/render/image.h"
#include "support/scratch_folder.h"

#include <fmt/core.h>

/// One entry of an atlas description. `more` is further keys and values.
inline std::string frame(std::string_view name, int width, int height, std::string_view more = "") {
    return fmt::format("<key>{0}.png</key><dict>{3}<key>spriteSize</key><string>{{{1}, {2}}}</string>"
                       "<key>textureRect</key><string>{{{{0,0}},{{{1},{2}}}}}</string></dict>",
                       name, width, height, more);
}

/// Adds an atlas with its material and a texture of 256 by 128 pixels, hiding any of that name.
inline void addAtlas(const std::string& name, const std::string& frames) {
    const auto folder = std::filesystem::absolute("atlases");
    writeFile(folder / (name + ".png"), Image(256, 128).encodePng());
    writeFile(folder / (name + ".yaml"), "texture: " + name);
    writeFile(folder / (name + ".plist"),
              "<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    Resources::mount(Resources::Kind::texture, folder);
    Resources::mount(Resources::Kind::text, folder);
    Resources::mount(Resources::Kind::material, folder, "materials/");
}
