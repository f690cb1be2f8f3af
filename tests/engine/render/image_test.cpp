#include "engine/render/material.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

namespace {

Image sample() {
    Image image(3, 2, {10, 20, 30, 255});
    image.at(2, 0) = {200, 100, 50, 7};
    return image;
}

} // namespace

TEST(Image, SurvivesPngWithStraightAlpha) {
    const auto decoded = Image::decode(sample().encodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_TRUE(std::ranges::equal(decoded->pixels(), Image(sample()).pixels()));
}

TEST(Image, DamagedOrHugeFilesGiveNothing) {
    const std::string good = sample().encodePng();
    std::string huge = good;
    huge[17] = '\x7f';
    for (const std::string& bytes : {std::string(), std::string("<html>"), good.substr(0, 40), huge})
        EXPECT_FALSE(Image::decode(bytes));
}

TEST(Material, KnowsItsTextureSizeWithoutDecodingIt) {
    Resources::mount(Resources::Kind::texture, "textures");
    writeFile("textures/cut-off.png", sample().encodePng().substr(0, 40));
    Resources::mount(Resources::Kind::material, "materials", "materials/");
    writeFile("materials/gauge.yaml", "{texture: cut-off, cutoff: 0.5}");

    const auto material = Material::load("gauge");
    ASSERT_TRUE(material);
    EXPECT_EQ(material, Material::load("materials/gauge"));
    EXPECT_EQ(material->name, "gauge");
    EXPECT_EQ(material->texture->name(), "cut-off");
    EXPECT_EQ(material->texture->size(), Vec2(3, 2));
    EXPECT_FALSE(Material::load("no-such-thing"));

    LogCapture log;
    EXPECT_EQ(material->texture->image().at(0, 0).a, 0);
    EXPECT_EQ(log.count("cut-off.png"), 1);
}
