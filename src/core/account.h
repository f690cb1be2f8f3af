#pragma once

#include "core/language.h"
#include "core/stores/xml_store.h"
#include "engine/platform/date.h"

#include <cstdint>
#include <memory>

struct RecordResult {
    std::string scene_id;
    int stars = 0;       ///< The best so far.
    int fails_inrow = 0; ///< Finishes without stars since the last one with stars.
    std::int64_t first_win_time = 0;
    FIELDS(RecordResult, scene_id, stars, fails_inrow, first_win_time)

    std::string ToString() const;
};

/// The content of "account.save". A list that was never set is left out of the file.
struct RecordAccount {
    enum class LoginState { Unknown, SignedIn, SignedOut };
    BOOST_DESCRIBE_NESTED_ENUM(LoginState, Unknown, SignedIn, SignedOut)

    int score = 0;
    std::optional<std::vector<RecordResult>> results; ///< In the order of their first finish.
    std::optional<std::vector<std::string>> quest_complete_ids;
    bool musicOn = false;
    bool soundOn = false;
    Language language = Language::Unknown;
    bool microphoneOn = false;
    std::optional<std::vector<int>> puzzle_ixs;
    bool xk = false;
    std::int64_t birthday = 0; ///< A file time; 0 or less when it is not set.
    LoginState webStoreLoginState = LoginState::Unknown;
    FIELDS(RecordAccount, score, results, quest_complete_ids, musicOn, soundOn, language, microphoneOn,
           puzzle_ixs, xk, birthday, webStoreLoginState)
};

/// The player's progress and choices, loaded when first needed. A change stays in memory until `Save`
/// or `AddResults`; both throw a `SaveError` when the file cannot be written, and keep the change.
class ACCOUNT : public XMLStoreClass {
public:
    // The build and its addresses.

    static constexpr int build = 39;
    static const std::string& version();
    static const std::string& APP_ID();
    /// The resource base, ending in "/".
    static std::string ResourcesURL();
    static const std::string& StoreURL();
    static const std::string& GetStoreURL() { return StoreURL(); }
    static const std::string& PrivacyPolicyURL();
    static const std::string& UserAgreementURL();
    /// The data folder, ending in "/".
    static std::string LocalPath();

    // Progress.

    /// Records a finish and saves. No stars count as one more fail in a row.
    static void AddResults(const std::string& scene_id, int stars);
    static void AddResults(const RecordResult& result) { AddResults(result.scene_id, result.stars); }
    static std::optional<RecordResult> GetResults(std::string_view scene_id);
    static int GetStars(std::string_view arend_id);
    static int GetStars();
    static int GetFailsInRow(std::string_view scene_id);
    static int GetSolvedNumber();
    static unsigned GetCompleteSceneCount();
    static int GetLevel();
    static int GetScore();
    static void AddScore(int count);
    static bool GetXK();

    /// The share of a level's award that is due for improving from `starsLast` to `stars`.
    static int GetScore(int scoreBase, int stars, int starsLast);
    static int GetItemCount(int count, int stars, int starsLast);

    // Choices.

    static bool GetMusicState();
    static void SetMusicState(bool on);
    static bool GetSoundState();
    static void SetSoundState(bool on);
    static std::int64_t Birthday();
    static void SetBirthday(std::int64_t fileTime);
    static RecordAccount::LoginState WebStoreLoginState();
    static void SetWebStoreLoginState(RecordAccount::LoginState state);
    static std::vector<int> GetPuzzle();
    static void SetPuzzle(std::vector<int> puzzle_ixs);

    // Language.

    /// Never loads the account: until something else has, this is the system's language.
    static Language language();
    static void SetLanguage(Language language);
    static Language GetSystemLanguage();
    static Language ParseLanguage(std::string_view language);
    /// Empty for `Unknown`.
    static std::string GetLanguageKey(Language language);
    static std::string CurrLocalizationKey();
    /// What follows the name of an asset made for that language.
    static std::string GetLocalSuffix(Language language);
    static std::string GetLocalSuffix() { return GetLocalSuffix(language()); }

    static void Save();
    /// Saves beside the game, so that the frame does not wait for the disk, and logs a failure as a
    /// warning. A kill in the next moment may lose it, so it is for choices; results use `Save`.
    static void SaveSoon();
    /// Forgets unsaved changes: the file is read again when next needed.
    static void Reset();

    /// Seconds since the day before the first of the month began.
    static float getSeconds(const Date& dateTime);

    // The instance behind the static operations.

    ACCOUNT() { load(); }

    /// Starts a fresh account when there is none. A damaged file is set aside first.
    void load();
    void save();
    void saveBeside();
    void create();
    std::string getFileName() const { return "account.save"; }
    bool Exist() const { return fileExist; }

    /// Null when the level was never finished.
    RecordResult* getRecordResult(std::string_view sceneID);
    int getStars(std::string_view arena_id);
    int getStars() const;
    int getLevel() const;
    unsigned getCompleteSceneCount() const;
    void addResults(const std::string& scene_id, int stars);

private:
    static ACCOUNT& loaded();

    static std::unique_ptr<ACCOUNT> account;
    RecordAccount record;
    bool fileExist = false;
};
