/*
 * Three cards that end in a choice: quitting, the result of a round, and a yes-or-no question.
 * Except for quitting, which happens at once, the choice is handed to `closeWith` and so runs
 * after the card has slid out.
 */
#include "flow/cards/choice_cards.h"

#include "flow/public.h"
#include "flow/stars.h"

REGISTER_COMPONENT(MenuExit);
REGISTER_COMPONENT(MenuReplay);
REGISTER_COMPONENT(MenuSubmit);

void MenuExit::init() {
    attachTapAction(object(), "button-yes", {this, &MenuExit::onExit});
}

void MenuExit::onExit() {
    Log::info("-- Quit --");
    PUBLIC::QuitGame();
}

void MenuReplay::Init(int stars, Action replay, Action next) {
    actionReplay = std::move(replay);
    actionNext = std::move(next);
    showStars(object(), stars);
    // Found once and kept, since the same card may be filled again.
    if (!buttonReplay) {
        buttonReplay = object().find("button-replay");
        buttonNext = object().find("button-next");
    }
    buttonReplay->setActive(static_cast<bool>(actionReplay));
    // With both buttons, "next" mirrors "replay" across the middle: -30 gives 30. Alone, it stands
    // at 0.
    if (actionReplay)
        buttonNext->setPosition(buttonReplay->position() * Vec3{-1, 1, 1});
    else
        buttonNext->setX(0);
}

void MenuReplay::init() {
    Log::debug("{}", object().name());
}

void MenuReplay::onReplay() {
    // Without an action of its own, the button keeps the one already set for closing.
    closeWith(actionReplay ? actionReplay : onKillAction);
}

void MenuReplay::onNext() {
    closeWith(actionNext ? actionNext : onKillAction);
}

void MenuSubmit::Init(Action submit, Action decline) {
    actionSubmit = std::move(submit);
    actionDecline = std::move(decline);
}

void MenuSubmit::init() {
    attachTapAction(object(), "button-yes", {this, &MenuSubmit::onYes});
    attachTapAction(object(), "button-no", {this, &MenuSubmit::onNo});
}
