#include "engine/render/draw_list.h"

#include <gmock/gmock.h>

#include "fanned_mesh.h"

namespace {

/// A mesh as it is listed, and what it is listed with.
struct Look {
    Mesh mesh;
    Vec2 place{0, 0};
    Paint paint;
};

} // namespace

TEST(Fingerprint, ChangesWithAllThatAMeshShowsAndWithNothingElse) {
    // The same changes to a quad of a texture, which the list knows from the last picture, to any
    // other mesh, and to a quad of no texture.
    Image image(4, 1, {255, 0, 0, 255});
    const Asset<Texture> texture = Texture::fromImage(image), other = Texture::fromImage(image);
    const Rect area{10, 10, 40, 20}, textureArea{0, 0, 0.5f, 1};
    const Look quad{Mesh::quad(area, textureArea), {0, 0}, {texture.get(), {1, 1, 1, 1}}};
    const Look anyMesh{fanned(area, textureArea), {0, 0}, {texture.get(), {1, 1, 1, 1}}};
    const Look plain{Mesh::quad(area), {0, 0}, {nullptr, {1, 1, 1, 1}}};
    const std::pair<const char*, std::function<void(Look&)>> changes[] = {
        {"moved a quarter of a pixel", [](Look& look) { look.place.x += 0.25f; }},
        {"a corner moved", [](Look& look) { look.mesh.vertices[2].y += 1; }},
        {"other texture coordinates", [](Look& look) { look.mesh.uvs[1].x += 0.25f; }},
        {"tinted", [](Look& look) { look.paint.color.g = 0.5f; }},
        {"faded", [](Look& look) { look.paint.color.a = 0.5f; }},
        {"cut off", [](Look& look) { look.paint.cutoff = 0.5f; }},
        {"another texture",
         [&](Look& look) { look.paint.texture = look.paint.texture ? other.get() : texture.get(); }},
    };
    DrawList list;
    const auto fingerprint = [&](const Look& look) {
        list.begin({64, 64});
        list.addMesh(look.mesh, glm::translate(Mat4(1), Vec3(look.place, 0)), look.paint);
        list.finish();
        return list.regions().front().fingerprint;
    };
    for (const auto& [kind, base] : {std::pair{"quad", quad}, {"any mesh", anyMesh}, {"plain", plain}}) {
        const std::uint64_t seen = fingerprint(base);
        EXPECT_EQ(fingerprint(base), seen) << kind;
        for (const auto& [change, make] : changes) {
            // Without a texture, coordinates in it show nothing.
            if (!base.paint.texture && std::string_view(change) == "other texture coordinates")
                continue;
            Look changed = base;
            make(changed);
            EXPECT_NE(fingerprint(changed), seen) << kind << ": " << change;
            EXPECT_EQ(fingerprint(base), seen) << kind << ": after " << change;
        }
        if (base.paint.texture) {
            texture->update(image);
            EXPECT_NE(fingerprint(base), seen) << kind << ": its texture changed in place";
        }
    }
}
