/*
 * Plain data records: maps hold arenas, arenas hold awards, and the other records stand alone.
 * FIELDS names the members of each struct a second time, so a new member must be added there as
 * well to be listed. Numbers that are not filled in stay 0.
 */
#pragma once

// Records for maps of arenas, quests and tools, which the stores can read and the story does not use.

#include "core/language.h"

struct Weapon {
    std::string id;
    unsigned count = 0;
    FIELDS(Weapon, id, count)
};

struct RecordAward {
    std::string item_id;
    unsigned item_count = 0;
    int score = 0;
    FIELDS(RecordAward, item_id, item_count, score)
};

// Nothing here keeps awards and time_per_star equally long, so check the length of each before
// indexing.
struct RecordArena {
    std::string id, visual;
    unsigned requireStars = 0;
    std::vector<RecordAward> awards; ///< For one star, for two, and so on.
    std::vector<unsigned> time_per_star;
    FIELDS(RecordArena, id, visual, requireStars, awards, time_per_star)

    /// Null when that many stars earn none.
    const RecordAward* getAward(int stars) const {
        // Stars count from 1 and the list from 0: with three awards, 3 stars give awards[2], while
        // 0 or 4 give null. The pointer holds until awards changes.
        return stars >= 1 && stars <= std::ssize(awards) ? &awards[stars - 1] : nullptr;
    }
    const std::string& getSceneName() const { return visual; }
};

struct RecordMap {
    std::string id, name, visual;
    std::vector<RecordArena> arenas;
    FIELDS(RecordMap, id, name, visual, arenas)
};

struct RecordPage {
    std::string id, visual;
    FIELDS(RecordPage, id, visual)
};

struct RecordPerson {
    enum class Type { UNKNOWN, TARGET, MONSTER };
    BOOST_DESCRIBE_NESTED_ENUM(Type, UNKNOWN, TARGET, MONSTER)

    std::string id;
    StringLocalized name;
    std::string visual;
    Type type = Type::UNKNOWN;
    StringLocalized action;
    FIELDS(RecordPerson, id, name, visual, type, action)
};

struct RecordQuest {
    std::string id, pic;
    StringLocalized txt_title;
    int level_idx_from = 0, level_idx_to = 0, required_prev_stars = 0;
    float required_time = 0;
    FIELDS(RecordQuest, id, pic, txt_title, level_idx_from, level_idx_to, required_prev_stars, required_time)
};

struct RecordQuestion {
    StringLocalized question, answer;
    std::string answerVisual, askAudio, answerAudio;
    FIELDS(RecordQuestion, question, answer, answerVisual, askAudio, answerAudio)
};

struct RecordWeapon {
    enum class WeaponType { FINDER, SOLVER, TIMER };
    BOOST_DESCRIBE_NESTED_ENUM(WeaponType, FINDER, SOLVER, TIMER)

    std::string id, visual;
    // A record without a type is a FINDER; unlike RecordPerson, there is no UNKNOWN to tell the
    // two apart.
    WeaponType type = WeaponType::FINDER;
    float add_time = 0;
    int require_arena_n = 0;
    FIELDS(RecordWeapon, id, visual, type, add_time, require_arena_n)
};
