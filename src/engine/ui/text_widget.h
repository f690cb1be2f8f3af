#pragma once

#include "engine/ui/graphic.h"

/// A text in the middle of its rectangle's height. Lines wrap at the rectangle's width, if it has one.
class TextWidget : public Graphic {
public:
    enum class Align { left, centre, right };
    BOOST_DESCRIBE_NESTED_ENUM(Align, left, centre, right)

    std::string text;
    float fontSize = 32;
    Align align = Align::centre;
    float lineSpacing = 1.35f; ///< In font sizes.
    COMPONENT(TextWidget, Graphic, text, fontSize, align, lineSpacing)

    /// Shows at once; a change of the fields shows by the next frame.
    void setText(std::string shown);
    /// The width of one unwrapped line at this widget's size.
    float widthOf(std::string_view line) const;
    /// Where the next character would stand, in the object's coordinates, at the middle of its line.
    Vec2 endOfText() const { return end; }

protected:
    void refresh() override;

private:
    struct Layout {
        std::string text;
        float fontSize;
        Align align;
        float lineSpacing;
        Rect area;
        bool operator==(const Layout&) const = default;
    };

    void addLine(std::u32string_view line, Vec2 pen);

    std::optional<Layout> built; ///< What the mesh was made from.
    Vec2 end;
};
