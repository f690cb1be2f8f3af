#pragma once

#include "engine/scene/object.h"

#include <string>
#include <string_view>
#include <vector>

/// Lays text out as one sprite for each character. Metrics are pixels of the font's atlas.
namespace FONT {

enum class FontType { GLOW_BLACK, GLOW_WHITE, BASE, BOLD, BROWN, ORANGE, BLACK, BOLD_BROWN };
BOOST_DESCRIBE_ENUM(FontType, GLOW_BLACK, GLOW_WHITE, BASE, BOLD, BROWN, ORANGE, BLACK, BOLD_BROWN)
/// Which point of each line lies at x = 0.
enum class Align { CENTER, LEFT, RIGHT };
BOOST_DESCRIBE_ENUM(Align, CENTER, LEFT, RIGHT)
/// What lies at y = 0: the middle of the block, of its first line, or of its last line.
enum class VAlign { MIDDLE, TOP, BOTTOM };
BOOST_DESCRIBE_ENUM(VAlign, MIDDLE, TOP, BOTTOM)

// The materials of the styles. All styles take their metrics from `BASE`.
constexpr const char* GLOW_BLACK = "font-glow-black";
constexpr const char* GLOW_WHITE = "font-glow-white";
constexpr const char* BASE = "font-base";
constexpr const char* BOLD = "font-bold";
constexpr const char* BROWN = "font-base-brown";
constexpr const char* ORANGE = "font-base-orange";
constexpr const char* BLACK = "font-base-black";
constexpr const char* BOLD_BROWN = "font-bold-brown";

constexpr int SIZE_BASE = 90;          ///< The size at which those atlases are drawn.
constexpr char32_t spaceX = U'\u00a0'; ///< The no-break space.

std::string getMatName(FontType fontType);
/// The frame of a character: "font-0065.png".
std::string getPicName(char32_t fontChar);
bool isSpace(char32_t c);
/// A backslash ends a line too.
bool isEnter(char32_t c);

/// The size of the letter I: its width parts the words of wrapped text, its height the lines.
Vec2 getSpaceSize(int size, const std::string& baseName = BASE, int sizeBase = SIZE_BASE);

/// A new object "text-data" at the origin, scaled to `size`, with the glyphs as its children.
Ref<Object> getText(int size, FontType fontType, Align align, VAlign valign, std::string_view text);
/// The same in the material `fontMatName`, with the metrics of an atlas drawn at `sizeBase`.
Ref<Object> getText(int size, const std::string& fontMatName, const std::string& baseMatName, Align align,
                    VAlign valign, int sizeBase, std::string_view text);
/// Puts such a text at a scene point, below `parentTrans`.
Ref<Object> outText(float x, float y0, float z0, Ref<Object> parentTrans, int size, FontType fontType,
                    Align align, VAlign valign, std::string_view text);

/// Loads what writing in the material `fontMatName`, with the metrics of `baseMatName`, would: the
/// material and the atlases of the glyphs and of the metrics.
void preload(const std::string& fontMatName, const std::string& baseMatName = BASE);

/// Aligns a line that begins at x = 0 and is `dW` wide.
void shiftRow(const std::vector<Ref<Object>>& row, Align align, int dW);

} // namespace FONT
