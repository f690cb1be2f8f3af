/*
 * Edits one line of text and shows it through a label. The static `focused` names the one input
 * that takes keys, and Input::setTyping() is switched along with it. In each frame show() brings
 * the label up to date, then takeKeys() applies what was typed, and setText() shows a change at
 * once.
 */
#include "engine/ui/text_input.h"

#include "engine/base/time.h"
#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget_rect.h"

REGISTER_COMPONENT(TextInput);

namespace {

constexpr char32_t passwordDot = U'•';
constexpr float blinkSeconds = 1;
constexpr float caretWidth = 2;

} // namespace

void TextInput::setText(std::string typed) {
    // Lets takeKeys() call this in every frame without raising `onChanged` for nothing.
    if (typed == text)
        return;
    text = std::move(typed);
    show();
    onChanged();
}

void TextInput::focus() {
    focused = this;
    focusedInFrame = Time::frame();
    Input::setTyping(true);
}

void TextInput::dropFocus() {
    if (std::exchange(focused, nullptr))
        Input::setTyping(false);
}

void TextInput::eachFrame() {
    show();
    // The Tab that brought the keyboard here must not take it further.
    if (isFocused() && focusedInFrame != Time::frame())
        takeKeys();
}

void TextInput::whenDisabled() {
    // Without this the input system would stay in typing mode for an input that no longer takes
    // keys.
    if (isFocused())
        dropFocus();
}

void TextInput::takeKeys() {
    std::u32string characters = Utf8::decode(text);
    for (const char32_t typed : Utf8::decode(Input::typedText())) {
        // Works on decoded characters, so a backspace removes a whole one and not a single byte of
        // it. On empty text it falls through to the next test, which refuses control characters.
        if (typed == U'\b' && !characters.empty())
            characters.pop_back();
        else if (typed >= U' ' && std::ssize(characters) < maxLength)
            characters += typed;
    }
    setText(Utf8::encode(characters));

    if (Input::keyWentDown(Key::tab)) {
        focusNext();
    } else if (Input::keyWentDown(Key::enter) || Input::keyWentDown(Key::keypadEnter)) {
        // Focus goes first, so a handler of `onSubmit` may give it to this or another input and
        // keep it there.
        dropFocus();
        onSubmit();
    }
}

void TextInput::focusNext() {
    const auto inputs = Scene::findAll<TextInput>();
    const auto own = std::ranges::find(inputs, this, &Ref<TextInput>::get);
    // Wraps around: with three inputs, the one at index 2 hands over to index 0. A lone input
    // focuses itself again.
    if (own != inputs.end())
        inputs[(own - inputs.begin() + 1) % inputs.size()]->focus();
}

void TextInput::show() {
    if (placeholder)
        placeholder->setActive(text.empty());
    if (!label)
        return;
    std::u32string shown = Utf8::decode(text);
    // Replaced before measuring, so the dots are what must fit, with room left for the caret.
    if (password)
        shown.assign(shown.size(), passwordDot);
    if (const Ref<WidgetRect> room = label->object().get<WidgetRect>())
        while (!shown.empty() && label->widthOf(Utf8::encode(shown)) > room->rect().width - caretWidth)
            shown.erase(0, 1);
    label->setText(Utf8::encode(shown));
    // Has to follow the label's setText(), which works out the end of the text where the caret
    // goes.
    showCaret();
}

void TextInput::showCaret() {
    const bool lit = isFocused() && std::fmod(now(), blinkSeconds) < blinkSeconds / 2;
    // The caret is made when it is first lit, as a child of the label, so it shares the label's
    // coordinates.
    if (lit && !caret) {
        caret = Object::create("caret", label->object());
        caret->add<MeshFilter>()->mesh = Mesh::quad({0, -label->fontSize / 2, caretWidth, label->fontSize});
        caret->add<MeshRenderer>()->setColor(label->object().get<MeshRenderer>()->color());
    }
    if (caret) {
        caret->setActive(lit);
        caret->setLocalPosition({label->endOfText(), 0});
    }
}
