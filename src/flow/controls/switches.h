#pragma once

// Controls that write a setting into the account as soon as they are tapped.

#include "behaviours/input/buttons.h"
#include "core/language.h"

/// One of several buttons that choose the language. All but the chosen one are dimmed.
class ControlLanguage : public TouchObject {
public:
    Language language = Language::Unknown;
    COMPONENT(ControlLanguage, TouchObject, language)

    void SetState(bool active);

protected:
    void whenStarted() override;
    void Update_This() override;
    void onTapAction() override;

private:
    bool state = false;
};

/// Switches the music, and follows when something else does.
class ControlMusic : public ObjectButton {
public:
    COMPONENT(ControlMusic, ObjectButton)

protected:
    void Init() override;
    void Update_This() override;
    void onTap() override;

private:
    void follow();

    bool muted = false; ///< As last seen.
};

/// Switches all that is not the music: effects, voices and films.
class ControlSound : public ObjectButton {
public:
    COMPONENT(ControlSound, ObjectButton)

    /// Puts the account's setting into effect, also for what is playing.
    static void applySetting();

protected:
    void Init() override;
    void onTap() override;
};
