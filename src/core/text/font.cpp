/*
 * Builds a block of glyph sprites from a string. `getText` feeds the decoded characters to a
 * `Pen`, which places them in atlas pixels, aligns each row when it ends and shifts the whole
 * block vertically at the finish. Only then is the block scaled from the atlas size to the wanted
 * one, so all the rounding happens in atlas pixels. `ObjectText` builds on these functions.
 */
#include "core/text/font.h"

#include "core/sprites/resource_manager.h"
#include "engine/base/utf8.h"

namespace FONT {
namespace {

constexpr double lineHeightPerLetter = 1.2; ///< In heights of the letter I.
constexpr double linePitch = 1.15;          ///< In line heights.
constexpr float sizesPerGlyphGap = 15;      ///< Glyphs stand this part of the size apart.

/// Sets characters one after another below an object.
class Pen {
public:
    Pen(Object& block, const std::string& fontMatName, const std::string& baseName, Align align, int sizeBase)
        : block(block), fontMatName(fontMatName), material(ResourceManager::getMaterial(fontMatName)),
          baseMapList(ResourceManager::getAtlas(baseName)), align(align), gap(sizeBase / sizesPerGlyphGap) {}

    // A space advances like the letter i but leaves no sprite. With a `sizeBase` of 90 the gap is
    // 6, so a glyph 40 wide advances the pen by 46 and stands at x + 23, in the middle of its
    // advance.
    void write(char32_t c) {
        const std::string picName = getPicName(isSpace(c) ? U'i' : c);
        const int advance = roundHalfEven(gap + metricsOf(picName).GetTextureSize().x);
        // Measured at the first character of a line, a space included; 0 means that the line has
        // none yet.
        if (lineHeight == 0)
            lineHeight = roundHalfEven(lineHeightPerLetter * metricsOf(getPicName(U'I')).spriteSize.y);
        if (!isSpace(c)) {
            // Named here, or each glyph would draw a number from the game's random stream.
            const Ref<Object> glyph =
                row.emplace_back(ResourceManager::createSprite(material, picName, picName));
            glyph->setParent(block, Keep::localPose);
            glyph->setLocalPosition({x + advance / 2.0f, y, 0});
        }
        x += advance;
    }

    /// A line without characters takes no room.
    void newLine() {
        // Must come before x is reset, since alignment needs the full width of the line. With a
        // letter I 50 high the line height is 60, and y falls by 69.
        alignLine();
        y = roundHalfEven(y - linePitch * lineHeight);
        x = lineHeight = 0;
    }

    // The last line has no line end after it, so it is aligned here. By now y is 0 or negative,
    // and its size is the distance from the first line to the last. With two lines and y = -69,
    // MIDDLE puts them at 34.5 and -34.5, and BOTTOM at 69 and 0.
    void finish(VAlign valign) {
        alignLine();
        const float share = valign == VAlign::MIDDLE ? 0.5f : valign == VAlign::BOTTOM ? 1 : 0;
        for (const Ref<Object>& glyph : block.children())
            glyph->setLocalY(glyph->localPosition().y + share * std::abs(y));
    }

private:
    // The exchange empties the row, so that no glyph is shifted again with the next line.
    void alignLine() { shiftRow(std::exchange(row, {}), align, x); }

    // Falls back to the measures of the question mark, then to those of a default item, so a
    // missing frame is logged and the layout goes on.
    TextureMapItem metricsOf(const std::string& picName) const {
        if (auto item = baseMapList->getItem(picName))
            return std::move(*item);
        Log::warning("FONT.getText error! picName={} don't exist in fontMatName={}!", picName, fontMatName);
        return baseMapList->getItem(getPicName(U'?')).value_or(TextureMapItem());
    }

    Object& block;
    // A reference, so the string must outlive the pen.
    const std::string& fontMatName;
    Asset<Material> material;
    Asset<TextureMapPlist> baseMapList;
    Align align;
    float gap;
    std::vector<Ref<Object>> row;
    int x = 0, y = 0, lineHeight = 0;
};

} // namespace

// The array must keep the order of `FontType`, whose value is the index. A value out of range
// gives the base font.
std::string getMatName(FontType fontType) {
    constexpr std::array names{GLOW_BLACK, GLOW_WHITE, BASE, BOLD, BROWN, ORANGE, BLACK, BOLD_BROWN};
    const auto index = static_cast<std::size_t>(fontType);
    return index < names.size() ? names[index] : BASE;
}

// Codes of two digits or more are padded to four: 65 gives "0065", 233 gives "0233" and 1046 stays
// as it is.
std::string getPicName(char32_t fontChar) {
    const unsigned code = fontChar;
    return fmt::format("font-{}{}.png", code < 100 ? "00" : code < 1000 ? "0" : "", code);
}

bool isSpace(char32_t c) {
    return c == U' ' || c == spaceX;
}

bool isEnter(char32_t c) {
    return c == U'\n' || c == U'\\';
}

// Size 30 with an atlas drawn at 90 gives a third of the letter's size. Zero when the atlas lacks
// the letter.
Vec2 getSpaceSize(int size, const std::string& baseName, int sizeBase) {
    const auto letter = ResourceManager::getAtlas(baseName)->getItem(getPicName(U'I'));
    return letter ? letter->spriteSize * (static_cast<float>(size) / sizeBase) : Vec2(0);
}

Ref<Object> getText(int size, FontType fontType, Align align, VAlign valign, std::string_view text) {
    return getText(size, getMatName(fontType), BASE, align, valign, SIZE_BASE, text);
}

Ref<Object> getText(int size, const std::string& fontMatName, const std::string& baseMatName, Align align,
                    VAlign valign, int sizeBase, std::string_view text) {
    const Ref<Object> block = Object::create("text-data");
    Pen pen(*block, fontMatName, baseMatName, align, sizeBase);
    for (const char32_t c : Utf8::decode(text)) {
        if (isEnter(c))
            pen.newLine();
        else
            pen.write(c);
    }
    pen.finish(valign);
    block->setLocalScale(Vec3(static_cast<float>(size) / sizeBase));
    return block;
}

void preload(const std::string& fontMatName, const std::string& baseMatName) {
    ResourceManager::getAtlas(atlasNameOf(ResourceManager::getMaterial(fontMatName)));
    ResourceManager::getAtlas(baseMatName);
}

Ref<Object> outText(float x, float y0, float z0, Ref<Object> parentTrans, int size, FontType fontType,
                    Align align, VAlign valign, std::string_view text) {
    const Ref<Object> block = getText(size, fontType, align, valign, text);
    // Placed while it has no parent; `setParent` then keeps the scene pose, so the point holds
    // wherever the parent stands.
    block->setPosition({x, y0, z0});
    block->setParent(parentTrans);
    return block;
}

// CENTER moves a row 92 wide left by 46, RIGHT by the full 92, and LEFT leaves it.
void shiftRow(const std::vector<Ref<Object>>& row, Align align, int dW) {
    const float share = align == Align::CENTER ? 0.5f : align == Align::RIGHT ? 1 : 0;
    for (const Ref<Object>& glyph : row)
        glyph->setLocalX(glyph->localPosition().x - share * dW);
}

} // namespace FONT
