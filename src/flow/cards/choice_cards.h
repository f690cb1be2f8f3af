#pragma once

#include "flow/cards/menu.h"

/// Asks whether to quit the game.
class MenuExit : public Menu {
public:
    COMPONENT(MenuExit, Menu)

protected:
    void init() override;
    void onExit() override;
    /// The back key opened the card, and a second press stays in the game.
    void onAndroidEscape() override { Close(); }
};

/// The result of one round of a level, with the choice to play it again or to go on.
class MenuReplay : public Menu {
public:
    COMPONENT(MenuReplay, Menu)

    /// Without `replay` the card offers only to go on.
    void Init(int stars, Action replay, Action next);

protected:
    void init() override;
    void onReplay() override;
    void onNext() override;

private:
    Action actionReplay;
    Action actionNext;
    Ref<Object> buttonReplay;
    Ref<Object> buttonNext;
};

/// A question with "button-yes" and "button-no".
class MenuSubmit : public Menu {
public:
    COMPONENT(MenuSubmit, Menu)

    void Init(Action submit, Action decline);

protected:
    void init() override;

private:
    void onYes() { closeWith(actionSubmit); }
    void onNo() { closeWith(actionDecline); }

    Action actionSubmit;
    Action actionDecline;
};
