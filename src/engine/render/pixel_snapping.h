#pragma once

#include "engine/render/frame_cache.h"

#include <array>

// How sharp a quad is read, from `perTexel`, which maps a step of a texel across its texture and one
// up it to their steps on the screen, in pixels.

/// Keeps the texture's rows along the screen's: upright or mirrored, not turned.
bool isUpright(const glm::mat2& perTexel);
/// Drawn at its texture's own size or larger, where mipmaps would change nothing: a pixel spans at
/// most 1.4 texels.
bool isMagnified(const glm::mat2& perTexel);
/// Where a quad drawn upright or mirrored is drawn at its texture's own size, or at a half or a
/// quarter of it, moves its corners by up to half a pixel so that the texels of that level of mipmaps
/// fall on the pixels, and returns the level; else `DrawBatch::noTexelLevel`, leaving them. A picture
/// drawn so loses nothing, and is read from its nearest texels alone. `place` is where the frame cache
/// put the texture, and `placedUvs` the quad's coordinates there.
int alignToPixels(const FrameCache::Place& place, const std::array<Vec2, 4>& placedUvs,
                  const Texture& texture, const glm::mat2& perTexel, std::array<Vec2, 4>& corners);
