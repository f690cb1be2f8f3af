#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text_widget.h"

/// One line that is typed at its end. A press gives it the keyboard; Enter, or a press elsewhere,
/// takes that away, and Tab hands it to the next input.
class TextInput : public Control {
public:
    std::string text;
    Ref<TextWidget> label;   ///< Shows as much of the end of the text as fits its rectangle.
    Ref<Object> placeholder; ///< Active while there is no text; optional.
    bool password = false;   ///< Shows a dot for each character.
    int maxLength = 256;     ///< In characters.
    Event onChanged;
    Event onSubmit; ///< Enter was pressed.
    COMPONENT(TextInput, Control, text, label, placeholder, password, maxLength, onChanged, onSubmit)

    /// Raises `onChanged` if it is another text.
    void setText(std::string typed);

    void focus();
    bool isFocused() const { return focused.get() == this; }
    /// Takes the keyboard from whichever input has it.
    static void dropFocus();

protected:
    void whenPressed() override { focus(); }
    void whenStarted() override { show(); }
    void eachFrame() override;
    void whenDisabled() override;

private:
    void takeKeys();
    void focusNext();
    void show();
    void showCaret();

    static inline Ref<TextInput> focused;
    Ref<Object> caret;
    int focusedInFrame = 0;
};
