/*
 * Asks for the answer to a random sum and lets the caller's action go ahead once it is right.
 * `EnterCode` fills and opens one shared card; the keys add to `strEnter`, which `onOk` compares
 * with `strAnswer`. The result travels through `onKillAction`, so the callback runs after the card
 * has closed.
 */
#include "flow/cards/menu_enter_code.h"

#include "core/text/object_text.h"
#include "core/touch_object.h"
#include "engine/base/random.h"
#include "flow/public.h"

REGISTER_COMPONENT(MenuEnterCode);

Ref<MenuEnterCode> MenuEnterCode::menuEnter;

namespace {

void show(ObjectText& label, const std::string& text) {
    label.setTextAll(text);
    label.redraw();
}

} // namespace

void MenuEnterCode::EnterCode(Action onSuccess, Action onCancel, const std::string& title) {
    constexpr float inFrontOfOtherCards = 3;
    // Fetched when the reference is empty and otherwise used again, with new callbacks from
    // `Init`.
    if (!menuEnter)
        menuEnter = PUBLIC::GetMenu("MENU-ENTER-CODE", PUBLIC::mainCamera(), inFrontOfOtherCards)
                        ->get<MenuEnterCode>();
    menuEnter->Init(std::move(onSuccess), std::move(onCancel), title);
    menuEnter->Activate();
}

void MenuEnterCode::Init(Action onCorrect, Action onCancel, const std::string& title) {
    onCorrectAction = std::move(onCorrect);
    // Cancelling is the default: whichever way the card closes, this action runs, unless `onOk`
    // has put the success action in its place.
    onKillAction = onCancelAction = std::move(onCancel);
    if (!title.empty())
        SetText("txt-title", title);
}

void MenuEnterCode::init() {
    txtQuestion = object().find("txt-question")->get<ObjectText>();
    txtEnter = object().find("txt-enter")->get<ObjectText>();
    // Needs both labels, so it comes after they are found.
    resetQuestion();
    initButtons();
    attachTapAction(object(), "OK", {this, &MenuEnterCode::onOk});
    attachTapAction(object(), "BS", {this, &MenuEnterCode::onBs});
}

void MenuEnterCode::initButtons() {
    for (int digit = 0; digit <= 9; ++digit) {
        objNumbers[digit] = object().find(std::to_string(digit));
        // The index in the array is the digit itself, which `getNumber` relies on. All keys share
        // one handler and are told apart by id.
        objNumbers[digit]->getOrAdd<TouchObject>()->onTapActionExternId = {this, &MenuEnterCode::onNumber};
    }
}

void MenuEnterCode::resetQuestion() {
    const int a = Random::integer(11, 100);
    const int b = Random::integer(1, 10);
    // For 47 and 8 the answer is "55" and the card shows "47+8 =" over "--"; for 95 and 8 it is
    // "103", with three dashes.
    strAnswer = std::to_string(a + b);
    strEnter.clear();
    outEnter(strEnter);
    show(*txtQuestion, fmt::format("{}+{} =", a, b));
}

void MenuEnterCode::outEnter(std::string str) {
    // Fills up a copy, so the dashes never get into `strEnter`: "5" is shown as "5-" when the
    // answer has two digits.
    str.resize(strAnswer.size(), '-');
    show(*txtEnter, str);
}

int MenuEnterCode::getNumber(int id) const {
    const auto key =
        std::ranges::find(objNumbers, id, [](const Ref<Object>& number) { return number->id(); });
    return key == objNumbers.end() ? -1 : static_cast<int>(key - objNumbers.begin());
}

void MenuEnterCode::onNumber(int id) {
    const int digit = getNumber(id);
    // Ignores an unknown key, and further digits once the entry is as long as the answer.
    if (digit < 0 || strEnter.size() >= strAnswer.size())
        return;
    strEnter += std::to_string(digit);
    outEnter(strEnter);
}

void MenuEnterCode::onBs() {
    if (!strEnter.empty())
        strEnter.pop_back();
    outEnter(strEnter);
}

void MenuEnterCode::onOk() {
    Log::debug("{} vs {}", strEnter, strAnswer);
    // Compared as text, so an unfinished entry counts as wrong. A wrong one brings a new sum and
    // the card stays open.
    if (strEnter == strAnswer) {
        closeWith(onCorrectAction);
    } else {
        playAudio(audioWrong);
        resetQuestion();
    }
}
