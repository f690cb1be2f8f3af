/*
 * Finds nodes by name and changes their text, picture or tap behaviour, going through all matches
 * so that one call serves repeated nodes. A name without a match changes nothing. The plain string
 * form of `SetText` passes through the localized one, while the form with a font writes to the
 * nodes itself.
 */
#include "flow/cards/menu_class.h"

#include "core/localization.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/text/object_text.h"
#include "core/touch_object.h"

REGISTER_COMPONENT(MenuClass);

void MenuClass::SetText(Ref<Object> objParent, const std::string& objName, const StringLocalized* strLoc) {
    for (const Ref<Object>& node : findWithNameDeepSet(objParent, objName)) {
        const auto text = node->get<ObjectText>();
        // Also shows a node again that an earlier call without text had hidden. A node that has no
        // `ObjectText` is hidden either way.
        node->setActive(strLoc && text);
        if (strLoc && text) {
            text->setText(*strLoc);
            text->redraw();
        }
    }
}

void MenuClass::SetText(Ref<Object> objParent, const std::string& objName, const std::string& str) {
    StringLocalized everywhere;
    // An empty string is still a text: the nodes stay active and show nothing.
    everywhere.ru = everywhere.en = str;
    SetText(objParent, objName, &everywhere);
}

void MenuClass::SetText(Ref<Object> objParent, const std::string& objName, const std::string& str,
                        FONT::FontType fontType) {
    for (const Ref<Object>& node : findWithNameDeepSet(objParent, objName)) {
        const auto text = node->get<ObjectText>();
        // Every match must have an `ObjectText` here, and whether the node is active is left
        // alone.
        text->setTextAll(str);
        if (text->fontType != FONT::FontType::GLOW_BLACK && text->fontType != FONT::FontType::GLOW_WHITE)
            text->fontType = fontType;
        text->redraw();
    }
}

void MenuClass::SetPicture(Ref<Object> objParent, const std::string& objName, const std::string& picName) {
    for (const Ref<Object>& node : findWithNameDeepSet(objParent, objName))
        node->get<SpriteTextureMap2D>()->setPictureName(picName);
}

void MenuClass::setButton(const std::string& buttonName, const Action& action) {
    // The buttons must already have a `TouchObject`; none is added.
    for (const Ref<Object>& button : findWithNameDeepSet(buttonName))
        button->get<TouchObject>()->onTapActionExtern = action;
}

void MenuClass::setButton(const std::string& buttonName, const std::string& message) {
    // Kept apart from the tap action, so setting one does not clear the other.
    for (const Ref<Object>& button : findWithNameDeepSet(buttonName))
        button->get<TouchObject>()->onTapMessage = message;
}
