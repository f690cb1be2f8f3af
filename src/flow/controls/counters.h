#pragma once

#include "core/touch_object.h"

class TextWidget;

/// Keeps the texts "txt" below it showing a value.
class ControlText : public TouchObject {
public:
    COMPONENT(ControlText, TouchObject)

    /// An empty text leaves them as they are.
    void SetText(const std::string& txtName, const std::string& str);

protected:
    virtual std::string getStringValue() const { return ""; }

    void whenStarted() override { show(getStringValue()); }
    void Update_This() override;

private:
    void show(std::string value);

    std::string stringValue;
};

class ControlScore : public ControlText {
public:
    COMPONENT(ControlScore, ControlText)

protected:
    std::string getStringValue() const override;
};

/// The stars of all levels together.
class ControlStars : public ControlText {
public:
    COMPONENT(ControlStars, ControlText)

protected:
    std::string getStringValue() const override;
};

class DisplayVersion : public Component {
public:
    Ref<TextWidget> textVersion;
    COMPONENT(DisplayVersion, Component, textVersion)

protected:
    void whenStarted() override;
};
