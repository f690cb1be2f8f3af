#pragma once

#include "engine/scene/object.h"

#include <memory>
#include <string_view>

/// An animated promotion in one file: a template with its clips, pictures and sounds, in the format
/// that docs/services.md gives.
///
/// A bundle comes from the network, so it never goes through `Templates`. It is read into plain
/// records that can hold nothing but pictures, clips and sounds, and its names lead only to its own parts.
namespace Bundle {

constexpr std::size_t mostParts = 64;
constexpr std::size_t longestText = 32 << 10; ///< Bytes of a template or a clip.
constexpr int mostObjects = 200;
constexpr int deepestNesting = 8;
constexpr int mostPixels = 8 << 20; ///< Of all pictures together.
constexpr int mostSoundSources = 8;
constexpr std::size_t longestSound = 1 << 20; ///< Bytes of one sound: a minute or two.

/// The bundle's template of that name, with its parts decoded.
struct Contents;

/// Reads and decodes the template of that name, which takes tens of milliseconds, and so it may run
/// beside the game. Whatever is damaged, missing, not allowed or too large throws a `DataError`.
std::shared_ptr<Contents> read(std::string_view bytes, std::string_view name);
/// Makes the template below `parent`, taking the pictures out of `contents`. On the game's thread.
Ref<Object> place(Contents& contents, Ref<Object> parent);

/// Both at once. What is refused leaves no objects behind.
Ref<Object> create(std::string_view bytes, std::string_view name, Ref<Object> parent);

} // namespace Bundle
