#pragma once

#include "core/language.h"

#include <string>
#include <string_view>
#include <vector>

struct RecordLevel {
    std::string id;     ///< Also the key of the level's result in the account.
    std::string visual; ///< The name of its scene.
    std::string pic;    ///< Its picture on the map.
    StringLocalized txt_title, txt_intro, txt_finish, txt_fail;
    std::string audio_intro, audio_finish, audio_fail; ///< The cards read aloud, in "sounds/".
    std::string video; ///< The address of the film that follows the level; empty for none.
    /// Seconds for three, two and one star. With a `timeCooper` of 0 the level is not timed.
    float timeGold = 0, timeSilver = 0, timeCooper = 0;
    FIELDS(RecordLevel, id, visual, pic, txt_title, txt_intro, txt_finish, txt_fail, audio_intro,
           audio_finish, audio_fail, video, timeGold, timeSilver, timeCooper)

    std::string ToString() const;
};

/// The story's levels in play order. A lookup gives null for no such level; rows last for the run.
class LEVELS {
public:
    static const std::vector<RecordLevel>& GetLevels();
    static int GetLevelsCount();

    static const RecordLevel* GetLevel(int n);
    static const RecordLevel* GetLevel(std::string_view level_id);
    static const RecordLevel* GetLevelByVisual(std::string_view visual);
    static const RecordLevel* GetNextLevel(std::string_view level_id);
    static const RecordLevel* GetPreviousLevel(std::string_view level_id);

    /// -1 for an unknown id.
    static int GetLevelIndex(std::string_view level_id);
    /// The level to go on with: the first without stars that follows one with stars.
    static int GetLastLevelIndex();
};
