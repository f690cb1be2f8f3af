/*
 * Keeps on-screen texts in step with values read from the account. At the start and on each update
 * a control asks getStringValue for its words, and it rewrites the texts only when they differ
 * from the last ones.
 */
#include "flow/controls/counters.h"

#include "core/account.h"
#include "core/localization.h"
#include "engine/ui/text_widget.h"
#include "flow/cards/menu_class.h"

REGISTER_COMPONENT(ControlText);
REGISTER_COMPONENT(ControlScore);
REGISTER_COMPONENT(ControlStars);
REGISTER_COMPONENT(DisplayVersion);

void ControlText::SetText(const std::string& txtName, const std::string& str) {
    if (!str.empty())
        MenuClass::SetText(object(), txtName, str);
}

void ControlText::Update_This() {
    if (std::string value = getStringValue(); value != stringValue)
        show(std::move(value));
}

void ControlText::show(std::string value) {
    // An empty value is remembered but not written, so the old words stay until a non-empty one
    // comes.
    stringValue = std::move(value);
    SetText("txt", stringValue);
}

std::string ControlScore::getStringValue() const {
    return fmt::format("{}: {}", RecordLocalization::getStringLoc("score").GetString(), ACCOUNT::GetScore());
}

std::string ControlStars::getStringValue() const {
    return std::to_string(ACCOUNT::GetStars());
}

void DisplayVersion::whenStarted() {
    if (textVersion)
        textVersion->setText(ACCOUNT::version());
}
