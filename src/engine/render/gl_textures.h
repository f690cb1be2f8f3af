#pragma once

#include "engine/render/draw_list.h"

#include <unordered_map>

/// The textures that are in video memory. Needs a current GL context.
class GlTextures {
public:
    /// Frees what belonged to textures that no longer exist, or to a scene that has been left.
    void beginPicture(std::span<const DrawList::Batch> batches);
    /// Uploads the pixels if they are missing or out of date. Null binds plain white.
    void bind(const Texture* texture);
    void releaseUnused();
    int count() const { return static_cast<int>(resident.size()); }

private:
    struct Resident {
        std::weak_ptr<const Texture> source;
        unsigned glName = 0;
        std::uint64_t revision = 0;
        std::size_t patchCount = 0;
        int lastPicture = 0;
    };

    template <class Condition>
    void releaseIf(Condition condition);

    std::unordered_map<const Texture*, Resident> resident;
    Asset<Texture> white = Texture::fromImage(Image(1, 1, {255, 255, 255, 255}));
    int picture = 0;
};
