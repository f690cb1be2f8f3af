/*
 * Fills in the two kinds of message whose text depends on something. A refusal goes through
 * refinedCode to a code, from there through strErrors to a text key, and then into the widget as
 * localized text. The greeting kind listens for changes of its localized text and puts the user's
 * name into it after each one.
 */
#include "screens/login/message_pages.h"

#include "core/localization.h"
#include "core/text_localized.h"
#include "engine/base/utf8.h"
#include "engine/scene/object.h"
#include "engine/ui/text_widget.h"
#include "services/webstore/web_store_manager.h"

REGISTER_COMPONENT(RegistrationFailedPage);
REGISTER_COMPONENT(MessageWithWebStoreUserInfo);

namespace {

// The codes that refinedCode makes up must stand here too, or they would end at the default text.
constexpr std::pair<std::string_view, const char*> strErrors[] = {
    {"0", "txt_registration_failed_invalid"},
    {"0-password", "txt_registration_failed_invalid_password"},
    {"0-nickname", "txt_registration_failed_invalid_nickname"},
    {"010-018", "txt_registration_failed_invalid_email"},
    {"003-003", "txt_registration_failed_already_nickname"},
    {"003-004", "txt_registration_failed_already_email"},
};

/// The service gives the code "0" for any bad field, and says which only in its message.
std::string refinedCode(const WebStoreError& error) {
    // The first word found wins: a message naming both "password" and "email" gives "0-password".
    // The word "name" is also found inside "username".
    constexpr std::pair<const char*, const char*> byWord[] = {
        {"password", "0-password"}, {"name", "0-nickname"}, {"email", "010-018"}};
    for (const auto& [word, code] : byWord)
        if (error.code == "0" && error.message.find(word) != std::string::npos)
            return code;
    return error.code;
}

} // namespace

// Code "0" with the message "invalid email" becomes "010-018" and gives the key for an invalid
// address. Code "0" with none of the known words stays "0" and gives the general one, and an
// unlisted code gives the default.
std::string RegistrationFailedPage::GetStringKey(const WebStoreError& error) {
    for (const auto& [code, key] : strErrors)
        if (code == refinedCode(error))
            return key;
    return "txt_registration_failed_default";
}

void RegistrationFailedPage::SetError(const WebStoreError& error) {
    const std::string key = GetStringKey(error);
    Log::info("{} errorCode={} message={} type={}", key, error.code, error.message, error.typeName());
    text->setText(RecordLocalization::getStringLoc(key).getString());
}

void MessageWithWebStoreUserInfo::Init() {
    // Hooked to the change of text, so the name also gets in when the text changes while the
    // message is showing.
    textMessageLoc->onChanged.emplace_back(this, &MessageWithWebStoreUserInfo::OnTextChanged);
}

void MessageWithWebStoreUserInfo::SwitchOn(Action onOn) {
    MenuUI::SwitchOn(std::move(onOn));
    // AddName overwrites the "#" in the widget, so a different name can get in only after the text
    // has been set afresh.
    textMessageLoc->ResetText();
}

void MessageWithWebStoreUserInfo::AddName() {
    // Without the manager there is nobody's name either.
    const std::string name = WebStoreManager::Instance ? WebStoreManager::Instance->UserName() : "unknown";
    // Works on the text now in the widget, and does nothing if there is no widget.
    if (const Ref<TextWidget> widget = textMessageLoc->Text())
        widget->setText(Utf8::replace(widget->text, "#", name));
}
