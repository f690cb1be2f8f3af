#pragma once

#include "core/language.h"
#include "core/obj_base.h"

/// Shows the object's picture in the account's language: "title.png", "title-ru.png" or "title-ua.png".
class ObjectLocalized : public ObjBase {
public:
    COMPONENT(ObjectLocalized, ObjBase)

    void updateSprite();

protected:
    void whenStarted() override;
    void eachFrame() override;
    void copyStateFrom(const Component& original) override;

private:
    Language language = Language::Unknown;
    std::string basePicName; ///< What the sprite showed at the start.
};

/// Shows only the children whose names contain "-ru", or "-en" in any other language than Russian.
class ObjectLocalizedComplex : public ObjBase {
public:
    COMPONENT(ObjectLocalizedComplex, ObjBase)

protected:
    void whenStarted() override { showChildren(); }
    void eachFrame() override;

private:
    void showChildren();

    Language language = Language::Unknown;
};
