/*
 * Tests the promotion bundle, a single file that carries a tree of objects together with its
 * pictures, clips and sounds. The sample has to play. The others are put together by hand with
 * part(), bundleOf() and withClip(), and refusal() tells why they are turned down, checking as
 * well that a refused bundle leaves no object in its container.
 */
#include "engine/audio/sound_source.h"
#include "engine/base/utf8.h"
#include "engine/render/image.h"
#include "services/promotion/bundle.h"
#include "services/sample_server.h"

namespace {

// The size counts bytes, not characters: part("a", "xyz") gives "3 a", a line break and "xyz".
std::string part(std::string_view name, std::string_view content) {
    return fmt::format("{} {}\n{}", content.size(), name, content);
}

std::string bundleOf(std::string_view tree, const std::string& moreParts = "") {
    return "bundle 1\n" + part("promo.yaml", tree) + moreParts;
}

std::string withClip(std::string_view clip) {
    return bundleOf("components: {ClipPlayer: {clip: c}}", part("c.yaml", clip));
}

// times(3, "{},") gives "{},{},{},". Some texts hold an asterisk themselves, so this relies on the
// inserted text not being searched again.
std::string times(int count, std::string_view text) {
    return Utf8::replace(std::string(count, '*'), "*", text);
}

/// Why it is refused.
std::string refusal(const std::string& bytes) {
    const Ref<Object> container = Object::create("container");
    try {
        Bundle::create(bytes, "promo", container);
    } catch (const DataError& fault) {
        EXPECT_EQ(container->childCount(), 0);
        return fault.what();
    }
    return "accepted";
}

} // namespace

TEST(Bundle, TheSampleMovesAndSounds) {
    const auto bytes = Resources::readFile(Content::folder() / "resources/promotion/bee-garden.bundle");
    const Ref<Object> bee = Bundle::create(bytes.value(), "bee-garden", {})->find("bee");
    runFrames(2);
    EXPECT_TRUE(bee->get<SoundSource>()->isPlaying());
    runFor(3);
    EXPECT_NEAR(bee->position().x, 230, 2);
}

TEST(Bundle, ReachesNothingButItsOwnPartsAndHasLimits) {
    std::string hugePicture = Image(1, 1).encodePng();
    // Bytes 16 to 23 of a PNG hold its width and height, high byte first, so 0, 0, 32, 0 makes
    // each 32 * 256 = 8192. The file itself stays tiny; it is the size it claims that is too
    // large.
    hugePicture.replace(16, 8, {0, 0, 32, 0, 0, 0, 32, 0});
    // Some 22,000 characters that stand for 20,000 * 300 * 300 = 1.8 billion once the references
    // are followed.
    const std::string repeatedText = "- &a " + std::string(20'000, 'x') + "\n- &b [" + times(300, "*a,") +
                                     "]\n- [" + times(300, "*b,") + "]";

    // Sound and text exceed their limits by a single byte, and `mostObjects` children come on top
    // of the root. A tree that holds itself through `*a` counts as too deep. The part headed `99
    // more` announces 99 bytes where 5 follow.
    const std::pair<std::string, const char*> cases[] = {
        {bundleOf("components: {TouchObject: {onTapMessage: MESSAGE_NEXT_GAME}}"),
         "unknown field 'TouchObject'"},
        {bundleOf("template: cast/timpo"), "unknown field 'template'"},
        {bundleOf("sprite: props/apple"), "unknown field 'sprite'"},
        {bundleOf("tag: MainCamera"), "unknown field 'tag'"},
        {bundleOf("components: {RawImage: {blocksPointer: true}}"), "unknown field 'blocksPointer'"},
        {bundleOf("components: {RawImage: {texture: interface}}"), "no part 'interface.png'"},
        {bundleOf("components: {ClipPlayer: {clip: cast/idle}}"), "no part 'cast/idle.yaml'"},
        {bundleOf("components: {SoundSource: {clip: effects/tap}}"), "no part 'effects/tap.ogg'"},
        {bundleOf("components: {SoundSource: {clip: s}}", part("s.ogg", "noise")), "damaged"},
        {bundleOf("components: {SoundSource: {clip: s}}",
                  part("s.ogg", std::string(Bundle::longestSound + 1, 'x'))),
         "too long"},
        {bundleOf("components: {RawImage: {texture: p}}", part("p.png", "noise")), "damaged"},
        {bundleOf("components: {RawImage: {texture: p}}", part("p.png", hugePicture)), "too large"},
        {bundleOf("position: [0, 0, -1]"), "promo.yaml:1"},
        {bundleOf("scale: inf"), "beyond"},
        {withClip("{length: 1, tracks: {.: {z: {0: -1}}}}"), "depth"},
        {withClip("{length: 1, tracks: {.: {x: {0: 1e30}}}}"), "beyond"},
        {withClip("{length: 1e-30, wrap: loop}"), "too short"},
        {bundleOf("children: [" + times(Bundle::mostObjects, "{},") + "]"), "too many"},
        {bundleOf(times(Bundle::deepestNesting, "{children: [") + "{}" + times(Bundle::deepestNesting, "]}")),
         "deeply"},
        {bundleOf("&a {children: [*a]}"), "deeply"},
        {bundleOf(repeatedText), "too large"},
        {bundleOf(std::string(Bundle::longestText + 1, ' ')), "too long"},
        {bundleOf("{}", "99 more\nbytes"), "damaged"},
        {bundleOf("{}", part("promo.yaml", "{}")), "twice"},
        {"bundle 1\n" + part("other.yaml", "{}"), "no part 'promo.yaml'"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT(refusal(bytes), testing::HasSubstr(reason));
}
