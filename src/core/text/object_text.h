#pragma once

#include "core/language.h"
#include "core/text/font.h"

class MeshRenderer;
struct Material;

/// A text in the account's language. It owns everything below its object, and takes that object's
/// tint and fade. A scene file writes it as `text: ...`; see docs/content.md.
class ObjectText : public Component {
public:
    FONT::FontType fontType = FONT::FontType::BASE;
    FONT::Align align = FONT::Align::CENTER; ///< Leave it centred for wrapped text.
    FONT::VAlign valign = FONT::VAlign::TOP;
    std::string text = "text eng"; ///< For every language but Russian.
    std::string textRus = "text rus";
    int size = 30;
    /// Above 0 the text is wrapped and justified to this width, and hangs right and down from its object.
    int width = -1;
    COMPONENT(ObjectText, Component, fontType, align, valign, text, textRus, size, width)

    void redraw();
    /// Sets these and redraws.
    void init(int fontSize, FONT::FontType type, FONT::Align alignment, const StringLocalized& strLoc);
    void init(int fontSize, FONT::FontType type, FONT::Align alignment, const std::string& txt);

    // These take effect at the next redraw.

    void setText(const StringLocalized& strLoc) { setText(strLoc.en, strLoc.ru); }
    void setText(std::string english, std::string russian);
    void setTextAll(const std::string& txt) { setText(txt, txt); }
    void setText_Rus(std::string textR) { textRus = std::move(textR); }
    void setFontType(FONT::FontType value) { fontType = value; }
    void setAlign(FONT::Align value) { align = value; }
    void setVAlign(FONT::VAlign value) { valign = value; }
    void setSize(int fontSize) { size = fontSize; }
    void setWidth(int value) { width = value; }

    // These redraw at once when the value is new.

    FONT::FontType FontType() const { return fontType; }
    void FontType(FONT::FontType value) { change(fontType, value); }
    FONT::Align FontAlign() const { return align; }
    void FontAlign(FONT::Align value) { change(align, value); }
    FONT::VAlign FontVAlign() const { return valign; }
    void FontVAlign(FONT::VAlign value) { change(valign, value); }
    int FontSize() const { return size; }
    void FontSize(int value) { change(size, value); }
    int TextWidth() const { return width; }
    void TextWidth(int value) { change(width, value); }
    const std::string& Text() const { return text; }
    void Text(const std::string& value) { change(text, value); }
    const std::string& TextRus() const { return textRus; }
    void TextRus(const std::string& value);

    /// Of the glyphs that are drawn now.
    void setAlpha(float a) const;

    /// The box around the sprites directly below an object. Only its corner is scaled with the object.
    static Rect getObjSize(Ref<Object> objParent);
    /// Moves the children over, leaving them where they are in the scene, and deletes `objFrom`.
    static void attachTo(Ref<Object> objFrom, Ref<Object> objTo);
    /// The product of the local scales up to the top of the tree.
    static Vec3 getScale(Ref<Object> obj);
    Vec3 getScale() const { return getScale(object()); }
    /// Gives a tree the layer of this object.
    void setLayer(Ref<Object> obj) const;

    static void Delete(Ref<Object> obj);
    static void deleteInEdit(Ref<Object> gameObj) { Delete(gameObj); }
    static void deleteChilds(Ref<Object> obj);
    static void deleteChildsInEdit(Ref<Object> obj) { deleteChilds(obj); }

protected:
    void whenCreated() override;
    void eachFrame() override;
    void preload() const override { FONT::preload(FONT::getMatName(fontType)); }

    virtual Ref<Object> getText(int fontSize, FONT::FontType type, FONT::Align alignment,
                                FONT::VAlign verticalAlignment, std::string_view txt) const;
    virtual Vec2 getSpaceSize(int fontSize) const;

    template <class T>
    void change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        deleteChilds(object());
        redraw();
    }

private:
    struct Paragraph {
        Ref<Object> glyphs;
        float height;
    };

    Ref<Object> createWrapped(const std::string& txt) const;
    Paragraph createAbzac(const std::string& paragraph) const;
    static Ref<Object> createLine(const std::vector<Ref<Object>>& words, float lineWidth, float spaceWidth,
                                  bool forced);
    void paintGlyphs();

    Language language = Language::Unknown; ///< In which it was last drawn.
    Ref<Object> textObject;
    /// Paints nothing itself. Fades and tints land on it, and so reach the glyphs of later redraws too.
    Ref<MeshRenderer> ink;
    std::optional<Color> paintedColor;
};

/// A text in a font of its own, which takes its metrics from its own atlas.
class ObjectTextMaterial : public ObjectText {
public:
    Asset<Material> fontMaterial;
    int sizeBase = 100; ///< The size at which that font's atlas is drawn.
    COMPONENT(ObjectTextMaterial, ObjectText, fontMaterial, sizeBase)

    const Asset<Material>& FontMaterial() const { return fontMaterial; }
    void FontMaterial(const Asset<Material>& value) { change(fontMaterial, value); }

protected:
    Ref<Object> getText(int fontSize, FONT::FontType type, FONT::Align alignment,
                        FONT::VAlign verticalAlignment, std::string_view txt) const override;
    Vec2 getSpaceSize(int fontSize) const override;
    void preload() const override;
};
