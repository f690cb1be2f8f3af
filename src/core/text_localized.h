#pragma once

#include "core/language.h"
#include "engine/scene/component.h"

class TextWidget;

/// Keeps the text widget on its object showing the text of a key in the current language, whoever
/// else writes to it.
class TextLocalized : public Component {
public:
    std::string key; ///< Failing this, what the widget says at first.
    /// Called after each write. What they change in the widget stays until the next.
    std::vector<Callback<std::string, ::Language>> onChanged;
    COMPONENT(TextLocalized, Component, key)

    Ref<TextWidget> Text() const { return text; }
    /// That of the last write.
    ::Language Language() const { return language; }
    const std::string& Key() const { return key; }
    /// Stores the key and writes its text at once.
    void SetKey(std::string newKey);

    void ResetText() { Check(true); }
    void OnReady() { Check(true); }
    /// Writes the text if it or the language has changed, or `anyway`.
    void Check(bool anyway);

protected:
    void whenCreated() override;
    void whenStarted() override { Check(false); }
    void eachFrame() override { Check(false); }

private:
    Ref<TextWidget> text;
    std::optional<std::string> str; ///< What the widget said after the last write.
    ::Language language = ::Language::Unknown;
};
