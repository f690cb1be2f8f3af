/*
 * Tries a row of texture widths with the stb rectangle packer and keeps the layout of least cost.
 * Sizes turn from pixels into cells on the way in, and positions back into pixels, past the
 * gutter, on the way out. The boxes hold only the latest trial, so the slots take their positions
 * as soon as a trial wins.
 */
#include "packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace baker {
namespace {

/// Packing goes by cells as wide as a gutter, so that every frame starts on a texel of the small mipmaps.
constexpr int cell = gutter;
constexpr int largestSide = largestTexture / cell;

int cellsWithGutters(int pixels) {
    // Adds a gutter on both sides and rounds up to whole cells: 10 pixels make 18, thus 5 cells or
    // 20 pixels.
    return (pixels + 2 * gutter + cell - 1) / cell;
}

std::optional<Slot> packToWidth(std::vector<stbrp_rect>& boxes, int cells) {
    // With a node for each cell of width, the packer cannot run out of nodes.
    std::vector<stbrp_node> nodes(cells);
    stbrp_context context;
    stbrp_init_target(&context, cells, largestSide, nodes.data(), cells);
    if (!stbrp_pack_rects(&context, boxes.data(), int(boxes.size())))
        return std::nullopt;

    Slot texture;
    for (const stbrp_rect& box : boxes) {
        texture.width = std::max(texture.width, (box.x + box.w) * cell);
        texture.height = std::max(texture.height, (box.y + box.h) * cell);
    }
    return texture;
}

/// The area, with a slight dislike of long strips.
int cost(const Slot& texture) {
    return texture.width * texture.height + 32 * (texture.width + texture.height);
}

} // namespace

std::optional<Slot> pack(std::vector<Slot>& slots) {
    std::vector<stbrp_rect> boxes(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        boxes[i].w = cellsWithGutters(slots[i].width);
        boxes[i].h = cellsWithGutters(slots[i].height);
    }

    constexpr int widthStep = 16;
    std::optional<Slot> best;
    for (int width = widthStep; width <= largestSide; width += widthStep) {
        const std::optional<Slot> texture = packToWidth(boxes, width);
        // On equal cost the earlier, narrower trial stays.
        if (!texture || (best && cost(*best) <= cost(*texture)))
            continue;
        best = texture;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i].x = boxes[i].x * cell + gutter;
            slots[i].y = boxes[i].y * cell + gutter;
        }
    }
    return best;
}

} // namespace baker
