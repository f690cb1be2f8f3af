/*
 * Draws a text in the account's language as glyph sprites below the component's object. `redraw`
 * replaces the whole drawing, either as one block from `getText` or, with a width, through
 * paragraphs, lines and words. These groups are only scaffolding: `attachTo` dissolves each into
 * the next, so the glyphs end directly below `textObject` in both cases. `eachFrame` watches the
 * language and the colour of `ink`, redrawing for the first and only repainting for the second.
 */
#include "core/text/object_text.h"

#include "core/account.h"
#include "core/sprites/resource_manager.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/base/utf8.h"
#include "engine/scene/templates.h"

REGISTER_COMPONENT(ObjectText);
REGISTER_COMPONENT(ObjectTextMaterial);

namespace {

constexpr float wrappedLinePitch = 1.6f; ///< In heights of the letter I.
constexpr float stretchedFrom = 0.8f;    ///< A last line that is fuller than this is justified too.

/// `text: WORDS`, or a map of the component's fields in which `all` is the text in every language.
const Templates::Shorthand textShorthand("text", [](const Data& value) {
    // A bare value is treated as a map with the single key `all`.
    const Data written = value.isMap() ? value : value.makeMap({{"all", value}});
    std::vector<std::pair<std::string, Data>> fields;
    for (const Data& entry : written.entries()) {
        // Goes to the front, so that a `text` or `textRus` written beside `all` comes after it,
        // whatever the order in the file.
        if (entry.key() == "all")
            fields.insert(fields.begin(), {{"text", entry}, {"textRus", entry}});
        else
            fields.emplace_back(entry.key(), entry);
    }
    return value.makeMap({{"ObjectText", value.makeMap(std::move(fields))}});
});

// `getObjSize` leaves the width unscaled, so the word's own scale is applied here.
float widthOf(Ref<Object> word) {
    return ObjectText::getObjSize(word).width * word->localScale().x;
}

} // namespace

// `redraw` deletes only the block it knows, so children that the object came with are cleared
// first.
void ObjectText::whenCreated() {
    deleteChilds(object());
    redraw();
}

void ObjectText::eachFrame() {
    if (language != ACCOUNT::language())
        redraw();
    // `ink` is set by the first redraw. A redraw just above has painted already, so this then
    // finds nothing to do.
    if (ink->ownColor != paintedColor)
        paintGlyphs();
}

void ObjectText::redraw() {
    // Read before the old block goes, so that a turned text stays turned when its words change.
    const Quat rotation = textObject ? textObject->rotation() : Quat();
    Delete(textObject);
    language = ACCOUNT::language();
    const std::string& shown = language == Language::Russian ? textRus : text;
    textObject = width > 0 ? createWrapped(shown) : getText(size, fontType, align, valign, shown);
    textObject->setParent(object(), Keep::localPose);
    // Set after the parent, because it is a scene rotation, and `Keep::localPose` would have
    // turned it along with the parent.
    textObject->setRotation(rotation);
    setLayer(object());
    paintGlyphs();
}

void ObjectText::paintGlyphs() {
    if (!ink)
        ink = object().getOrAdd<MeshRenderer>();
    // An `ink` without a colour passes that on too, which clears the glyphs' own.
    paintedColor = ink->ownColor;
    if (textObject)
        for (const Ref<MeshRenderer>& glyph : textObject->getInTree<MeshRenderer>(Search::all))
            glyph->ownColor = paintedColor;
}

void ObjectText::init(int fontSize, FONT::FontType type, FONT::Align alignment,
                      const StringLocalized& strLoc) {
    size = fontSize;
    fontType = type;
    align = alignment;
    // `setText` only stores, so all the new values are drawn in one go by the redraw below.
    setText(strLoc);
    redraw();
}

void ObjectText::init(int fontSize, FONT::FontType type, FONT::Align alignment, const std::string& txt) {
    init(fontSize, type, alignment, StringLocalized{.en = txt, .ru = txt});
}

void ObjectText::setText(std::string english, std::string russian) {
    text = std::move(english);
    textRus = std::move(russian);
}

// Redraws only while Russian is on show. Otherwise the value waits for the redraw that a language
// change brings.
void ObjectText::TextRus(const std::string& value) {
    if (ACCOUNT::language() == Language::Russian)
        change(textRus, value);
    else
        textRus = value;
}

void ObjectText::setAlpha(float a) const {
    for (const Ref<Object>& glyph : ObjBase::GetChilds(textObject)) {
        if (const auto sprite = glyph->get<SpriteTextureMap2D>())
            sprite->setAlpha(a);
        else
            Log::warning("{} has no SpriteTextureMap2D", glyph->name());
    }
}

Ref<Object> ObjectText::getText(int fontSize, FONT::FontType type, FONT::Align alignment,
                                FONT::VAlign verticalAlignment, std::string_view txt) const {
    return FONT::getText(fontSize, type, alignment, verticalAlignment, txt);
}

Vec2 ObjectText::getSpaceSize(int fontSize) const {
    return FONT::getSpaceSize(fontSize);
}

// Groups are built at the scene origin without a parent, so that scene poses and local ones agree,
// and `redraw` can hang the finished block up by its local pose.
Ref<Object> ObjectText::createWrapped(const std::string& txt) const {
    const Ref<Object> block = Object::create("text-data");
    float y = 0;
    // One backslash anywhere makes backslashes the only paragraph marks; without one, newlines
    // are.
    for (const std::string& paragraph : Utf8::split(txt, txt.find('\\') != txt.npos ? '\\' : '\n')) {
        const auto [glyphs, height] = createAbzac(paragraph);
        glyphs->setLocalY(y);
        attachTo(glyphs, block);
        y -= height;
    }
    return block;
}

// Fills lines greedily, word by word, and reports the height used so that the next paragraph can
// start below it. The closing `finishLine` always runs, so even an empty paragraph takes the
// height of one line.
ObjectText::Paragraph ObjectText::createAbzac(const std::string& paragraph) const {
    const Vec2 space = getSpaceSize(size);
    Paragraph result{Object::create("text-abzac"), 0};
    std::vector<Ref<Object>> words;
    float filled = 0;

    const auto finishLine = [&](bool forced) {
        // `forced` is true for a line that ended because the next word did not fit, and false for
        // the last line of the paragraph.
        const Ref<Object> line = createLine(std::exchange(words, {}), width, space.x, forced);
        // Must precede `attachTo`, which keeps the glyphs where they stand in the scene and
        // deletes the line.
        line->setLocalY(-result.height);
        attachTo(line, result.glyphs);
        result.height += wrappedLinePitch * space.y;
        filled = 0;
    };

    for (const std::string& letters : Utf8::split(paragraph, ' ')) {
        const Ref<Object> word = getText(size, fontType, align, valign, letters);
        word->setName("txt-word=" + letters);
        const float wordWidth = widthOf(word);
        // With width 300, a space of 10 and 200 filled, a word of 90 reaches exactly 300 and moves
        // to the next line. The test for `filled` lets a word wider than the whole line stay on an
        // empty one, where it sticks out, instead of leaving a blank line above it.
        if (filled > 0 && filled + space.x + wordWidth >= width)
            finishLine(true);
        words.push_back(word);
        filled += filled > 0 ? space.x + wordWidth : wordWidth;
    }
    finishLine(false);
    return result;
}

// Shares the spare width among the gaps. Three words of 60 in a line of 300 leave 120, so a forced
// line has two gaps of 60, while a last line, only 0.6 full, keeps the plain space.
Ref<Object> ObjectText::createLine(const std::vector<Ref<Object>>& words, float lineWidth, float spaceWidth,
                                   bool forced) {
    float inked = 0;
    for (const Ref<Object>& word : words)
        inked += widthOf(word);
    // The count of words also guards the division below, since a single word has no gaps.
    const bool stretched = words.size() > 1 && (forced || inked / lineWidth > stretchedFrom);
    const float gap = stretched ? std::max(0.0f, (lineWidth - inked) / (words.size() - 1)) : spaceWidth;

    const Ref<Object> line = Object::create("text-line");
    float x = 0;
    for (const Ref<Object>& word : words) {
        // Measured before `attachTo`, which empties the word and deletes it.
        const float wordWidth = widthOf(word);
        // The glyphs of a centred word lie around its x = 0, so the word is placed by its middle.
        word->setLocalX(x + wordWidth / 2);
        attachTo(word, line);
        x += wordWidth + gap;
    }
    return line;
}

Rect ObjectText::getObjSize(Ref<Object> objParent) {
    if (objParent->childCount() == 0)
        return {};
    // Starts inside out, so the first child sets both corners. Two sprites 8 wide at -10 and 10
    // give -14 to 14, a width of 28. A child without a sprite counts as a point.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Ref<Object>& child : objParent->children()) {
        const auto sprite = child->get<SpriteTextureMap2D>();
        const Vec2 reach = sprite ? sprite->size / 2.0f : Vec2(0);
        low = glm::min(low, Vec2(child->localPosition()) - reach);
        high = glm::max(high, Vec2(child->localPosition()) + reach);
    }
    const Vec3 scale = objParent->localScale();
    return {low.x * scale.x, low.y * scale.y, high.x - low.x, high.y - low.y};
}

void ObjectText::attachTo(Ref<Object> objFrom, Ref<Object> objTo) {
    for (const Ref<Object>& child : objFrom->children()) {
        child->setParent(objTo);
        // The children take the layer of their new tree, which may differ from that of the old
        // one.
        child->setLayer(objTo->layer());
    }
    Delete(objFrom);
}

// Recursion ends above the topmost object, where null counts as 1: scales of 2 and 0.5 on the way
// up give 1.
Vec3 ObjectText::getScale(Ref<Object> obj) {
    return obj ? obj->localScale() * getScale(obj->parent()) : Vec3(1);
}

void ObjectText::setLayer(Ref<Object> obj) const {
    obj->walk(Search::all, [layer = object().layer()](Object& node) { node.setLayer(layer); });
}

void ObjectText::Delete(Ref<Object> obj) {
    ObjBase::Delete(obj);
}

void ObjectText::deleteChilds(Ref<Object> obj) {
    for (const Ref<Object>& child : ObjBase::GetChilds(obj))
        Delete(child);
}

// A component that code has just added has no material yet, and draws in the standard font.

Ref<Object> ObjectTextMaterial::getText(int fontSize, FONT::FontType type, FONT::Align alignment,
                                        FONT::VAlign verticalAlignment, std::string_view txt) const {
    if (!fontMaterial)
        return ObjectText::getText(fontSize, type, alignment, verticalAlignment, txt);
    return FONT::getText(fontSize, fontMaterial->name, atlasNameOf(fontMaterial), alignment,
                         verticalAlignment, sizeBase, txt);
}

// Names the atlas through `atlasNameOf`, as `getText` does, so what is loaded ahead is what
// drawing asks for.
void ObjectTextMaterial::preload() const {
    if (fontMaterial)
        FONT::preload(fontMaterial->name, atlasNameOf(fontMaterial));
    else
        ObjectText::preload();
}

Vec2 ObjectTextMaterial::getSpaceSize(int fontSize) const {
    return fontMaterial ? FONT::getSpaceSize(fontSize, fontMaterial->name, sizeBase)
                        : ObjectText::getSpaceSize(fontSize);
}
