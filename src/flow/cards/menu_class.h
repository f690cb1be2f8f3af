#pragma once

#include "core/obj_base.h"
#include "core/text/font.h"

#include <string>

struct StringLocalized;

/// Sets texts, pictures and buttons by the names of their nodes. Every match below the parent, or
/// below the component's own object, is affected.
class MenuClass : public ObjBase {
public:
    COMPONENT(MenuClass, ObjBase)

    /// No text hides the nodes.
    static void SetText(Ref<Object> objParent, const std::string& objName, const StringLocalized* strLoc);
    /// The same text in every language.
    static void SetText(Ref<Object> objParent, const std::string& objName, const std::string& str);
    /// A glowing text keeps its font.
    static void SetText(Ref<Object> objParent, const std::string& objName, const std::string& str,
                        FONT::FontType fontType);
    void SetText(const std::string& objName, const std::string& str) { SetText(object(), objName, str); }
    void SetText(const std::string& objName, int val) { SetText(objName, std::to_string(val)); }

    static void SetPicture(Ref<Object> objParent, const std::string& objName, const std::string& picName);
    void SetPicture(const std::string& objName, const std::string& picName) {
        SetPicture(object(), objName, picName);
    }

    void setButton(const std::string& buttonName, const Action& action);
    void setButton(const std::string& buttonName, const std::string& message);
};
