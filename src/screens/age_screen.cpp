/*
 * Turns three date pickers into a stored birthday and lets the user go on once it gives an age of
 * at least one year. Each choice passes through OnDateSelected, which merges the new part into the
 * date, stores the date if it exists and refreshes the age from the account. The pickers are set
 * up before the strings are loaded, and OnReady then uncovers the page.
 */
#include "screens/age_screen.h"

#include "core/account.h"
#include "core/localization.h"
#include "core/obj_base.h"
#include "core/tools.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "flow/controls/switches.h"

REGISTER_COMPONENT(GameAgeScreen);

namespace {

// Leap days are not counted, so an age turns over early by one day for each leap day lived
// through: about two days at the age of eight.
constexpr double ticksPerYear = 365.0 * Tools::daySecs * Date::ticksPerSecond;

} // namespace

int GameAgeScreen::Age() {
    const std::int64_t birthday = ACCOUNT::Birthday();
    // A negative birthday gives -1, which keeps an unset date apart from an age of 0.
    return birthday < 0 ? -1 : floorToInt((Device::fileTime() - birthday) / ticksPerYear);
}

void GameAgeScreen::whenCreated() {
    Log::info("{} awake: Age={}", object().name(), Age());
    if (ACCOUNT::language() == Language::Unknown)
        ACCOUNT::SetLanguage(Language::Russian);
    ControlSound::applySetting();
    setUpPickers();

    HideOnLoading(true);
    if (RecordLocalization::IsReady())
        return OnReady();
    RecordLocalization::Init();
    RecordLocalization::onReady.listen({this, &GameAgeScreen::OnReady});
}

void GameAgeScreen::setUpPickers() {
    const Date today = Device::utcDate();
    const Date start = ACCOUNT::Birthday() > 0 ? Date::fromFileTime(ACCOUNT::Birthday()) : today;
    scrollDay->valueFocus = start.day;
    scrollMonth->valueFocus = start.month;
    scrollYear->valueFocus = start.year;
    scrollYear->valueTo = today.year;
    // Without a stored birthday this stores today, which gives age 0 and keeps the button hidden
    // until another date is chosen.
    OnDateSelected(start.day, start.month, start.year);

    scrollDay->onSelected = {this, &GameAgeScreen::OnDaySelected};
    scrollMonth->onSelected = {this, &GameAgeScreen::OnMonthSelected};
    scrollYear->onSelected = {this, &GameAgeScreen::OnYearSelected};
}

void GameAgeScreen::OnReady() {
    HideOnLoading(false);
    // setUpPickers has called this already, perhaps before the strings were there, so the label is
    // written again.
    UpdateAge();
    if (Age() <= 0)
        ObjBase::PlayAudio(object(), callGrownUp);
}

void GameAgeScreen::OnDateSelected(int newDay, int newMonth, int newYear) {
    day = newDay > 0 ? newDay : day;
    month = newMonth > 0 ? newMonth : month;
    year = newYear > 0 ? newYear : year;
    Log::debug("{}.{}.{}", day, month, year);
    // The parts are kept even when they form no date. Going from 31.3 to month 2 gives 31.2, which
    // is not stored, so the account still holds 31.3; choosing day 28 next stores 28.2.
    if (const Date birthday{year, month, day}; birthday.valid()) {
        ACCOUNT::SetBirthday(birthday.fileTime());
        ACCOUNT::SaveSoon();
    } else {
        Log::warning("there is no such date");
    }
    UpdateAge();
}

void GameAgeScreen::UpdateAge() {
    const int age = Age();
    buttonOk->setActive(age > 0);
    textAge->object().setActive(age > 0);
    if (hint)
        hint->setActive(age <= 0);
    if (age >= 0)
        textAge->setText(fmt::format("{}: {}{}", RecordLocalization::getStringLoc("txt_your_age").GetString(),
                                     age, age == 0 ? "+" : ""));
}

void GameAgeScreen::OnStart() {
    if (std::exchange(isOk, true))
        return;
    Log::info("OnStart");
    HideOnLoading(true);
    after(deltaTime(), [] { Scene::load(ACCOUNT::GetStars() > 0 ? "start" : "gdpr"); });
}
