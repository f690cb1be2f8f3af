/*
 * Loads materials on demand and keeps each in a map by its full path, so that later requests share
 * one instance until the engine's reset empties the map.
 */
#include "engine/render/material.h"

#include "engine/base/resets.h"

#include <map>

namespace {
std::map<std::string, Asset<Material>> loaded;
const Resets::Entry forgetMaterials(Resets::Stage::engine, [] { loaded.clear(); });
} // namespace

Asset<Material> Material::load(std::string_view path) {
    // "glow" becomes "materials/glow", so both spellings meet in one entry.
    const bool hasFolder = path.find('/') != path.npos;
    const std::string fullPath = fmt::format("{}{}", hasFolder ? "" : "materials/", path);
    if (const auto known = loaded.find(fullPath); known != loaded.end())
        return known->second;

    const auto file = Resources::find(Resources::Kind::material, fullPath);
    // A miss is not stored, so the next request searches again.
    if (!file)
        return nullptr;
    const auto material = std::make_shared<Material>(readAs<Material>(Data::load(*file)));
    material->name = file->stem().string();
    return loaded[fullPath] = material;
}
