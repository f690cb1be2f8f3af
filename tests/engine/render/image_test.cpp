/*
 * Checks that pictures come through PNG unchanged, that files which are damaged or claim too large
 * a size give nothing, and that shrinking weighs colour by alpha. Small forged files stand for the
 * awkward cases, and the last test leads one through a material, which tells the size of a texture
 * whose pixels cannot be decoded.
 */
#include "engine/render/material.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

#include <sys/resource.h>

namespace {

Image sample() {
    Image image(3, 2, {10, 20, 30, 255});
    // An almost clear pixel: stored multiplied by its alpha, 200 would round to 5 and come back as
    // 182.
    image.at(2, 0) = {200, 100, 50, 7};
    return image;
}

/// One grey block; the decoder makes up the rest of whatever size is claimed.
std::string jpegClaiming(int side) {
    using namespace std::string_literals;
    // High byte first: 4000 becomes 15 and 160, since 15 * 256 + 160 = 4000.
    const std::string length{static_cast<char>(side >> 8), static_cast<char>(side)};
    const std::string quantisation = "\xff\xdb\0\x43\0"s + std::string(64, 1);
    const std::string frame = "\xff\xc0\0\x0b\x08"s + length + length + "\x01\x01\x11\0"s;
    const auto codes = [](char table) { return "\xff\xc4\0\x14"s + table + '\1' + std::string(16, 0); };
    const std::string scan = "\xff\xda\0\x08\x01\x01\0\0\x3f\0\x3f"s;
    return "\xff\xd8" + quantisation + codes(0) + codes(0x10) + frame + scan + "\xff\xd9";
}

// A peak never falls, so two readings differ only by growth beyond the first. Linux counts it in
// kilobytes.
long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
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
    // A PNG keeps its width in bytes 16 to 19, high byte first, so the 3 becomes 8323075.
    huge[17] = '\x7f';
    for (const std::string& bytes : {std::string(), std::string("<html>"), good.substr(0, 40), huge})
        EXPECT_FALSE(Image::decode(bytes));
}

TEST(Image, AHugeJpegIsRefusedBeforeItTakesMemory) {
    EXPECT_EQ(Image::decode(jpegClaiming(8)).value().width(), 8);
    // Read after a small decode, whose own needs are thus left out. One byte for each of 144
    // million pixels would already add 137 megabytes.
    const long before = peakMegabytes();
    EXPECT_FALSE(Image::decode(jpegClaiming(12000)));
    EXPECT_LT(peakMegabytes() - before, 100);
}

TEST(Image, TellsTheSizeThatAFileClaimsWithoutDecodingIt) {
    EXPECT_EQ(Image::sizeOf(sample().encodePng())->width, 3);
    EXPECT_EQ(Image::sizeOf(jpegClaiming(4000))->height, 4000);
    EXPECT_FALSE(Image::sizeOf("<html>") || Image::sizeOf(jpegClaiming(9000)));
}

TEST(Image, FitsIntoABoxKeepingItsShapeAndAveragingWhatItCovers) {
    Image image(4, 2, {0, 0, 0, 0});
    image.at(0, 0) = image.at(1, 1) = {200, 100, 0, 255}; // Beside clear black, which lends no colour.
    image.at(2, 0) = image.at(3, 0) = image.at(2, 1) = image.at(3, 1) = {0, 0, 250, 255};
    const Image fitted = image.fittedInto({2, 10});
    ASSERT_EQ(fitted.width(), 2);
    ASSERT_EQ(fitted.height(), 1);
    // Two of the four pixels are opaque: 510 / 4 gives alpha 127, while a plain average would also
    // halve the 200.
    EXPECT_EQ(fitted.at(0, 0), (Pixel{200, 100, 0, 127}));
    EXPECT_EQ(fitted.at(1, 0), (Pixel{0, 0, 250, 255}));
    EXPECT_EQ(image.fittedInto({4, 2}).pixels().size(), 8u);
    EXPECT_EQ(Image(1000, 1).fittedInto({10, 10}).height(), 1);
}

TEST(Material, KnowsItsTextureSizeWithoutDecodingIt) {
    Resources::mount(Resources::Kind::texture, "textures");
    // 40 bytes hold the signature and header, 33 together, but no pixel data.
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
