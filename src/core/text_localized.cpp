#include "core/text_localized.h"

#include "core/account.h"
#include "core/localization.h"
#include "engine/scene/object.h"
#include "engine/ui/text_widget.h"

REGISTER_COMPONENT(TextLocalized);

void TextLocalized::SetKey(std::string newKey) {
    key = std::move(newKey);
    ResetText();
}

void TextLocalized::Check(bool anyway) {
    if (!text)
        text = object().get<TextWidget>();
    if (!text)
        return;
    if (key.empty())
        key = text->text;
    if (!anyway && text->text == str && language == ACCOUNT::language())
        return;

    language = ACCOUNT::language();
    text->setText(RecordLocalization::getStringLoc(key).GetString(language));
    for (const auto& listener : std::vector(onChanged))
        listener(text->text, language);
    str = text->text;
}

void TextLocalized::whenCreated() {
    if (RecordLocalization::IsReady())
        Check(false);
    else
        RecordLocalization::onReady.listen({this, &TextLocalized::OnReady});
}
