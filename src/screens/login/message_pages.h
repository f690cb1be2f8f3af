#pragma once

// The pages of the login dialog that say more than a fixed text.

#include "core/language.h"
#include "flow/cards/menu_ui.h"
#include "services/webstore/account_service.h"

class TextLocalized;
class TextWidget;

/// Says why an address and a password were refused.
class RegistrationFailedPage : public MenuUI {
public:
    Ref<TextWidget> text;
    COMPONENT(RegistrationFailedPage, MenuUI, text)

    static std::string GetStringKey(const WebStoreError& error);
    void SetError(const WebStoreError& error);
};

/// A message in which "#" stands for the user's name.
class MessageWithWebStoreUserInfo : public MenuUI {
public:
    Ref<TextLocalized> textMessageLoc;
    COMPONENT(MessageWithWebStoreUserInfo, MenuUI, textMessageLoc)

    using MenuUI::SwitchOn;
    void SwitchOn(Action onOn) override;

protected:
    void Init() override;

private:
    void OnTextChanged(std::string, Language) { AddName(); }
    void AddName();
};
