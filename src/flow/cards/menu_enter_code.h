#pragma once

#include "flow/cards/menu.h"

#include <array>

class ObjectText;

/// The parental gate: a sum that a grown-up solves on a keypad before something goes ahead.
class MenuEnterCode : public Menu {
public:
    Sound audioWrong;
    COMPONENT(MenuEnterCode, Menu, audioWrong)

    /// Opens the gate. One of the two callbacks runs when it has closed.
    static void EnterCode(Action onSuccess, Action onCancel, const std::string& title);
    void Init(Action onCorrect, Action onCancel, const std::string& title);

protected:
    void init() override;

private:
    void initButtons();
    void resetQuestion();
    void outEnter(std::string str);
    /// The digit on the key with that instance id, or -1.
    int getNumber(int id) const;
    void onNumber(int id);
    void onBs();
    void onOk();

    static Ref<MenuEnterCode> menuEnter;

    Action onCorrectAction;
    Action onCancelAction;
    Ref<ObjectText> txtQuestion;
    Ref<ObjectText> txtEnter;
    std::string strAnswer;
    std::string strEnter;
    std::array<Ref<Object>, 10> objNumbers;
};
