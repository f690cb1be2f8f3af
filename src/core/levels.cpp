/*
 * Finds levels by position, id or scene name, and works out where the player goes on. Lookups by
 * id first become an index, and the range check in `GetLevel(int)` turns a bad index into null.
 */
#include "core/levels.h"

#include "core/account.h"

#include <algorithm>

std::string RecordLevel::ToString() const {
    return fmt::format("[id={}, visual={}]", id, visual);
}

int LEVELS::GetLevelsCount() {
    return static_cast<int>(GetLevels().size());
}

const RecordLevel* LEVELS::GetLevel(int n) {
    return n >= 0 && n < GetLevelsCount() ? &GetLevels()[n] : nullptr;
}

const RecordLevel* LEVELS::GetLevel(std::string_view level_id) {
    return GetLevel(GetLevelIndex(level_id));
}

const RecordLevel* LEVELS::GetLevelByVisual(std::string_view visual) {
    const auto found = std::ranges::find(GetLevels(), visual, &RecordLevel::visual);
    return found == GetLevels().end() ? nullptr : &*found;
}

const RecordLevel* LEVELS::GetNextLevel(std::string_view level_id) {
    const int index = GetLevelIndex(level_id);
    // Without this check an unknown id, -1, would become 0 and give the first level.
    return index < 0 ? nullptr : GetLevel(index + 1);
}

const RecordLevel* LEVELS::GetPreviousLevel(std::string_view level_id) {
    // No check is needed here: the first level gives -1 and an unknown id -2, both out of range.
    return GetLevel(GetLevelIndex(level_id) - 1);
}

int LEVELS::GetLevelIndex(std::string_view level_id) {
    const auto found = std::ranges::find(GetLevels(), level_id, &RecordLevel::id);
    return found == GetLevels().end() ? -1 : static_cast<int>(found - GetLevels().begin());
}

int LEVELS::GetLastLevelIndex() {
    const auto isWon = [](int index) { return ACCOUNT::GetStars(GetLevel(index)->id) > 0; };
    const int last = GetLevelsCount() - 1;
    // With stars on levels 0, 1 and 3 of five, this returns 2, the first gap after a win, and not
    // 4. With no wins the result is 0; with all won it is the last level.
    for (int index = 1; index <= last; ++index)
        if (isWon(index - 1) && !isWon(index))
            return index;
    return isWon(last) ? last : 0;
}
