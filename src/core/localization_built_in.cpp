// The texts that serve until the table is ready, and when it cannot be had. The whole table, with
// Ukrainian, is in content/resources/.

#include "core/localization.h"

// Builds a new list at each call, so the start and the game reset both get unmerged texts. No
// entry has Ukrainian, so that language reads as empty from this list. Lookups also match English
// texts, which makes the order count: in this list alone "loading" finds "txt_loading" through its
// English and gives "загрузка", while "LOADING" passes that entry by and gives "ЗАГРУЗКА..." from
// the entry "loading". Of the two "sec" entries the key reaches the first, "сек"; the second is
// found by its English text, "seconds". Put a new entry after those whose key or English it
// repeats, unless it is meant to win.
RecordLocalization::Table RecordLocalization::builtInTable() {
    // The order matters: a lookup takes the first entry that fits.
    return {
        {.key = "time", .en = "time", .ru = "время"},
        {.key = "mistakes", .en = "mistakes", .ru = "ошибки"},
        {.key = "missed", .en = "missed", .ru = "пропущено"},
        {.key = "injuries", .en = "injuries", .ru = "ушибы"},
        {.key = "overtake", .en = "overtake", .ru = "отрыв"},
        {.key = "min", .en = "min", .ru = "мин"},
        {.key = "sec", .en = "sec", .ru = "сек"},
        {.key = "no", .en = "no", .ru = "нет"},
        {.key = "txt_loading", .en = "loading", .ru = "загрузка"},
        {.key = "push-level",
         .en = "---",
         .ru = "Скорее возвращайся! Брамблнатики ждут тебя, чтобы продолжить свои приключения!"},
        {.key = "push-day3-title", .en = "---", .ru = "Тебя давно не было!"},
        {.key = "push-day3-message",
         .en = "---",
         .ru = "Скорее заходи в игру! Тимпу и Бумсику не терпится продолжить свои приключения!"},
        {.key = "push-day7-title", .en = "---", .ru = "Куда ты пропал?"},
        {.key = "push-day7-message",
         .en = "---",
         .ru = "Тимпо и Бумси соскучились без тебя! Скорее возвращайся в игру!"},
        {.key = "push-day14-title", .en = "---", .ru = "Тебя очень давно не было!"},
        {.key = "push-day14-message",
         .en = "---",
         .ru = "Брамблнатики совсем заскучали... Скорее возвращайся в игру, чтобы помочь свои друзьям!"},
        {.key = "txt_select_your_age", .en = "SELECT YOUR AGE", .ru = "УКАЖИТЕ СВОЙ ВОЗРАСТ"},
        {.key = "txt_your_age", .en = "YOUR AGE", .ru = "ВАШ ВОЗРАСТ"},
        {.key = "parent-control", .en = "PARENTAL CONTROL", .ru = "РОДИТЕЛЬСКИЙ КОНТРОЛЬ"},
        {.key = "other-games", .en = "ABOUT OTHER GAMES", .ru = "УЗНАТЬ ПРО ДРУГИЕ ИГРЫ"},
        {.key = "no-energy", .en = "NOT ENOUGHT\nENERGY!", .ru = "НЕ ХВАТАЕТ\nЭНЕРГИИ!"},
        {.key = "no-time", .en = "TIME\nIS OVER!", .ru = "ВРЕМЯ\nЗАКОНЧИЛОСЬ!"},
        {.key = "no-steps", .en = "STEPS\nIS OVER!", .ru = "ХОДЫ\nКОНЧИЛИСЬ!"},
        {.key = "sec", .en = "seconds", .ru = "секунд"},
        {.key = "steps", .en = "steps", .ru = "ходов"},
        {.key = "at", .en = "at", .ru = "через"},
        {.key = "congratulation", .en = "CONGRATULATION!", .ru = "ПОЗДРАВЛЯЕМ!"},
        {.key = "loading", .en = "LOADING...", .ru = "ЗАГРУЗКА..."},
        {.key = "score", .en = "score", .ru = "баллы"},
        {.key = "task-default",
         .en = "You have to find all letters and pick up the spell in\n % ",
         .ru = "Необходимо найти все буквы,\nа затем в течение\n % \nподобрать заклинание."},
        {.key = "txt_gdpr",
         .en = "This game uses analytics and advertising libraries of other companies. They may collect "
               "device identifiers and technical information, such as the version of the operating system, "
               "in anonymous form, to improve the game and keep it stable. No other personal information is "
               "collected.\nBy pressing OK you agree to this and to personalised advertising, and confirm "
               "that you are 16 or older.",
         .ru = "Игра использует библиотеки аналитики и рекламы других компаний. Они могут в анонимном виде "
               "собирать идентификаторы устройства и технические сведения, например версию операционной "
               "системы, чтобы игра становилась лучше и работала без сбоев. Никакие другие личные данные не "
               "собираются.\nСоглашаясь, вы подтверждаете, что вам исполнилось 16 лет."},
    };
}
