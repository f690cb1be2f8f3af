#pragma once

#include "engine/audio/sound.h"
#include "flow/controls/scroll_data.h"
#include "screens/localized_screen.h"

/// The first scene: asks for the date of birth, and stores every valid one as it is chosen.
class GameAgeScreen : public LocalizedScreen {
public:
    Ref<ScrollData> scrollDay, scrollMonth, scrollYear;
    Ref<TextWidget> textAge;
    Ref<Object> buttonOk;
    Ref<Object> hint;  ///< Shows what to do for as long as the button is hidden; optional.
    Sound callGrownUp; ///< For a child who opens the game alone.
    COMPONENT(GameAgeScreen, LocalizedScreen, scrollDay, scrollMonth, scrollYear, textAge, buttonOk, hint,
              callGrownUp, OnStart)

    /// In whole years of 365 days.
    static int Age();
    /// Goes on to the consent screen, or past it once any star is won.
    void OnStart();

    // These take the row of a picker.
    void OnDaySelected(int index) { OnDateSelected(index + scrollDay->valueFrom, -1, -1); }
    void OnMonthSelected(int index) { OnDateSelected(-1, index + scrollMonth->valueFrom, -1); }
    void OnYearSelected(int index) { OnDateSelected(-1, -1, index + scrollYear->valueFrom); }
    /// A part that is not above 0 stays as it was.
    void OnDateSelected(int newDay, int newMonth, int newYear);

protected:
    void whenCreated() override;

private:
    void setUpPickers();
    void OnReady();
    void UpdateAge();

    int day = 0, month = 0, year = 0;
};
