/*
 * Lays out text as one mesh with a quad for each visible glyph. refresh() compares the fields and
 * the rectangle with those of the last build and stops if they are equal, so running it in every
 * frame costs little. Otherwise wrap() makes the lines, and addLine() appends their glyphs from
 * the top line down.
 */
#include "engine/ui/text_widget.h"

#include "engine/base/utf8.h"
#include "engine/scene/object.h"
#include "engine/ui/typeface.h"
#include "engine/ui/widget_rect.h"

REGISTER_COMPONENT(TextWidget);

namespace {

// Mesh corners are 16-bit indices, so a mesh must not grow beyond what they can reach.
constexpr std::size_t mostVertices = std::numeric_limits<std::uint16_t>::max();

/// How many characters go on the first line: whole words, unless not even one fits.
std::size_t firstLineLength(std::u32string_view paragraph, float room) {
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        // With advances of 1 and room for 4, "ab cd" runs out at the d and returns 2, the place of
        // the blank. A blank itself does not force a break, so it may hang over the edge.
        room -= Typeface::get().glyph(paragraph[i]).advance;
        if (paragraph[i] == U' ')
            lastBlank = i;
        else if (room < 0 && i > 0)
            return lastBlank > 0 ? lastBlank : i;
    }
    return paragraph.size();
}

/// `room` is in font sizes.
std::vector<std::u32string> wrap(std::string_view text, float room) {
    std::vector<std::u32string> lines;
    for (const std::string& paragraph : Utf8::split(text, '\n')) {
        std::u32string rest = Utf8::decode(paragraph);
        // Runs at least once, so an empty paragraph still takes up a line. Each pass uses up a
        // character or more, because firstLineLength() returns 0 just for empty text.
        do {
            const std::size_t length = firstLineLength(rest, room);
            lines.push_back(rest.substr(0, length));
            // Drops the blanks at the break. When nothing else follows, the search gives npos and
            // the erase empties the rest.
            rest.erase(0, rest.find_first_not_of(U' ', length));
        } while (!rest.empty());
    }
    return lines;
}

void append(Mesh& whole, const Mesh& part) {
    // A part that does not fit is left out whole, so no triangle refers to a missing vertex.
    if (whole.vertices.size() + part.vertices.size() > mostVertices)
        return;
    // Must come before the vertices are inserted, since their count so far is the offset of the
    // new corners.
    for (const std::uint16_t corner : part.triangles)
        whole.triangles.push_back(whole.vertices.size() + corner);
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    whole.uvs.insert(whole.uvs.end(), part.uvs.begin(), part.uvs.end());
}

} // namespace

void TextWidget::setText(std::string shown) {
    text = std::move(shown);
    refresh();
}

float TextWidget::widthOf(std::string_view line) const {
    return Typeface::get().widthOf(Utf8::decode(line)) * fontSize;
}

void TextWidget::refresh() {
    const Ref<WidgetRect> bounds = object().get<WidgetRect>();
    const Rect area = bounds ? bounds->rect() : Rect{};
    const Layout wanted{text, fontSize, align, lineSpacing, area};
    if (built == wanted)
        return;
    built = wanted;

    Typeface& typeface = Typeface::get();
    // A width of 320 at font size 32 is room for 10. Without a width the room is infinite and only
    // line feeds break the text.
    const auto lines = wrap(text, area.width > 0 ? area.width / fontSize : INFINITY);
    const float pitch = lineSpacing * fontSize;
    const float share = align == Align::left ? 0 : align == Align::centre ? 0.5f : 1;
    mesh().clear();
    // Lines are centred on y = 0: three with a pitch of 10 have their middles at 10, 0 and -10.
    float middle = pitch * (lines.size() - 1) / 2;
    for (const std::u32string& line : lines) {
        const float width = typeface.widthOf(line) * fontSize;
        // In a width of 100, a line of 40 starts 0, 30 or 60 from the left edge, by alignment.
        const float left = area.x + share * (area.width - width);
        addLine(line, {left, middle - typeface.capitalHeight() * fontSize / 2});
        // Overwritten by each line, so the last one's end remains.
        end = {left + width, middle};
        middle -= pitch;
    }
    renderer().setTexture(typeface.texture());
}

void TextWidget::addLine(std::u32string_view line, Vec2 pen) {
    for (const char32_t character : line) {
        const auto& [area, textureArea, advance] = Typeface::get().glyph(character);
        // A glyph without an area, such as a blank, adds no quad but still moves the pen.
        if (area.width > 0)
            append(mesh(), Mesh::quad({pen.x + area.x * fontSize, pen.y + area.y * fontSize,
                                       area.width * fontSize, area.height * fontSize},
                                      textureArea));
        pen.x += advance * fontSize;
    }
}
