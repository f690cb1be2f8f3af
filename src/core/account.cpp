/*
 * Keeps the player's progress and settings in one shared record and stores it encrypted. Static
 * methods reach the record through loaded(), which builds the instance when there is none;
 * language() is an exception and does not build it. load() bounds what it reads, or falls back to
 * defaults. Setters and AddScore change memory alone, so a Save or SaveSoon has to follow, while
 * AddResults saves by itself.
 */
#include "core/account.h"

#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/resets.h"
#include "engine/base/utf8.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <span>

namespace {

constexpr int starsPerPlayerLevel = 9;
constexpr int mostStars = 3;
/// Far past every easing after losses, and far from overflowing when a game adds to it.
constexpr int mostFailsInRow = 1000;

/// The counters come from a file, where they may have been set to anything.
int addWithoutOverflow(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, where two ints cannot overflow, and then cut: the largest int
    // plus 1 stays the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

// Spares callers the case of a record without results. The span looks into the record, so it must
// not be kept while results are added or replaced.
std::span<const RecordResult> resultsOf(const RecordAccount& record) {
    return record.results ? std::span(*record.results) : std::span<const RecordResult>();
}

/// Keeps one result for each level, its best, where the first of them stood. The game never stores
/// two, but a file that holds them would otherwise count one level's stars many times over.
void keepTheBestResultOfEachLevel(std::vector<RecordResult>& results) {
    std::vector<RecordResult> kept;
    for (RecordResult& result : results) {
        // On equal stars the earlier result stays. For example a:1, b:2, a:3 becomes a:3, b:2,
        // with the fails in a row taken from the winning entry too.
        const auto same = std::ranges::find(kept, result.scene_id, &RecordResult::scene_id);
        if (same == kept.end())
            kept.push_back(std::move(result));
        else if (result.stars > same->stars)
            *same = std::move(result);
    }
    results = std::move(kept);
}

/// The file may have been set to anything, and the games count on what they themselves could have
/// stored there.
void boundToWhatCanBeStored(RecordAccount& record) {
    record.score = std::max(record.score, 0);
    if (!record.results)
        return;
    for (RecordResult& result : *record.results) {
        result.stars = std::clamp(result.stars, 0, mostStars);
        result.fails_inrow = std::clamp(result.fails_inrow, 0, mostFailsInRow);
    }
    // Comes after the clamping, so that results compete with bounded stars: a 99 counts as 3 and
    // does not replace an earlier 3.
    keepTheBestResultOfEachLevel(*record.results);
}

} // namespace

std::string RecordResult::ToString() const {
    return fmt::format("RecordResult[ scene_id={}, stars={}]", scene_id, stars);
}

std::unique_ptr<ACCOUNT> ACCOUNT::account;

namespace {
/// The file of the next run's folder is read when next needed.
const Resets::Entry forgetAccount(Resets::Stage::game, ACCOUNT::Reset);
} // namespace

// The reference is good until Reset, so fetch it anew rather than keep it.
ACCOUNT& ACCOUNT::loaded() {
    if (!account)
        account = std::make_unique<ACCOUNT>();
    return *account;
}

void ACCOUNT::load() {
    if (auto stored = LoadFromEncrypted<RecordAccount>(getFileName())) {
        record = std::move(*stored);
        boundToWhatCanBeStored(record);
        fileExist = true;
        return;
    }
    // Defaults are in place before the disk is touched, so the game has a usable record even if
    // the steps below throw.
    create();
    // Whoever first asks for a star count is in no position to handle a full disk.
    try {
        // An unreadable file is moved away first, because save() writes under the same name. If
        // moving it throws, save() is skipped and the old file is not overwritten.
        if (const std::string path = getPath() + getFileName(); Files::exists(path))
            Log::warning("the account cannot be read; it is kept as {}", Files::setAside(path));
        save();
    } catch (const std::runtime_error& failure) {
        Log::warning("{}", failure.what());
    }
}

void ACCOUNT::save() {
    SaveToEncrypted(record, getFileName());
    // Reached only if the write did not throw.
    fileExist = true;
}

void ACCOUNT::saveBeside() {
    SaveToEncryptedBeside(record, getFileName());
    fileExist = true;
}

void ACCOUNT::create() {
    record = {};
    record.musicOn = true;
    record.soundOn = true;
}

// Gives null both for a record without results and for an unknown level. The pointer leads into
// the vector, so adding a result may invalidate it.
RecordResult* ACCOUNT::getRecordResult(std::string_view sceneID) {
    if (!record.results)
        return nullptr;
    const auto found = std::ranges::find(*record.results, sceneID, &RecordResult::scene_id);
    return found == record.results->end() ? nullptr : &*found;
}

int ACCOUNT::getStars(std::string_view arena_id) {
    const RecordResult* result = getRecordResult(arena_id);
    return result ? result->stars : 0;
}

int ACCOUNT::getStars() const {
    int total = 0;
    for (const RecordResult& result : resultsOf(record))
        total = addWithoutOverflow(total, std::max(0, result.stars));
    return total;
}

int ACCOUNT::getLevel() const {
    // Levels count from 1: 0 to 8 stars are level 1, and 9 stars bring level 2.
    return getStars() / starsPerPlayerLevel + 1;
}

unsigned ACCOUNT::getCompleteSceneCount() const {
    // A level that was played but never won has an entry with 0 stars and does not count.
    const auto isWon = [](const RecordResult& result) { return result.stars > 0; };
    return static_cast<unsigned>(std::ranges::count_if(resultsOf(record), isWon));
}

void ACCOUNT::addResults(const std::string& scene_id, int stars) {
    // The list must exist before emplace_back below can use it.
    if (!record.results)
        record.results.emplace();
    RecordResult* result = getRecordResult(scene_id);
    if (!result)
        result = &record.results->emplace_back(RecordResult{scene_id, stars});
    // The best stars stay, while the fails follow the latest game: after 2, 0 and 0 stars the
    // entry holds 2 stars and 2 fails, and a win with 1 star then leaves 2 stars and 0 fails.
    result->stars = std::max(result->stars, stars);
    result->fails_inrow = stars > 0 ? 0 : addWithoutOverflow(result->fails_inrow, 1);
}

const std::string& ACCOUNT::version() {
    // Formatted once, on the first call, so the returned reference stays good.
    static const std::string _version = fmt::format("1.3.2 v{}", build);
    return _version;
}

const std::string& ACCOUNT::APP_ID() {
    return Settings::get().appId;
}

std::string ACCOUNT::ResourcesURL() {
    return Settings::get().resourceBase();
}

const std::string& ACCOUNT::StoreURL() {
    return Settings::get().storeUrl;
}

const std::string& ACCOUNT::PrivacyPolicyURL() {
    return Settings::get().privacyPolicyUrl;
}

const std::string& ACCOUNT::UserAgreementURL() {
    return Settings::get().userAgreementUrl;
}

std::string ACCOUNT::LocalPath() {
    // Joining with an empty path adds a closing separator, so a file name can be appended
    // directly.
    return Device::isMobile() ? getPath() : (std::filesystem::current_path() / "").string();
}

void ACCOUNT::AddResults(const std::string& scene_id, int stars) {
    loaded().addResults(scene_id, stars);
    Save();
}

// Returns a copy, which stays good after later results or a Reset.
std::optional<RecordResult> ACCOUNT::GetResults(std::string_view scene_id) {
    const RecordResult* result = loaded().getRecordResult(scene_id);
    return result ? std::optional(*result) : std::nullopt;
}

int ACCOUNT::GetStars(std::string_view arend_id) {
    return loaded().getStars(arend_id);
}

int ACCOUNT::GetStars() {
    return loaded().getStars();
}

int ACCOUNT::GetFailsInRow(std::string_view scene_id) {
    const RecordResult* result = loaded().getRecordResult(scene_id);
    return result ? result->fails_inrow : 0;
}

int ACCOUNT::GetSolvedNumber() {
    return static_cast<int>(GetCompleteSceneCount());
}

unsigned ACCOUNT::GetCompleteSceneCount() {
    return loaded().getCompleteSceneCount();
}

int ACCOUNT::GetLevel() {
    return loaded().getLevel();
}

int ACCOUNT::GetScore() {
    return loaded().record.score;
}

void ACCOUNT::AddScore(int count) {
    loaded().record.score = addWithoutOverflow(GetScore(), count);
}

bool ACCOUNT::GetXK() {
    return loaded().record.xk;
}

int ACCOUNT::GetScore(int scoreBase, int stars, int starsLast) {
    const int gained = stars - starsLast;
    // Without a new star a replay still pays a ninth of the base per star: a base of 100 gives 33
    // for 3 stars and 22 for 2.
    if (gained < 1 || gained > 3)
        return scoreBase * stars / 9;
    // The third star also brings what the division left over.
    const int third = scoreBase / 3;
    // With a base of 100 the steps from 0 to 1, 1 to 2 and 2 to 3 stars pay 33, 33 and 34, so
    // single steps add up to the same 100 as three stars at once.
    return stars >= 3 || gained == 3 ? scoreBase - (3 - gained) * third : gained * third;
}

// Pays only for new stars, and nothing on a replay without them. Of 10 items, going from 0 to 2
// stars gives 6, and the third star gives the remaining 4.
int ACCOUNT::GetItemCount(int count, int stars, int starsLast) {
    if (starsLast >= stars)
        return 0;
    const int third = count / 3;
    return stars < 3 ? (stars - starsLast) * third : count - starsLast * third;
}

bool ACCOUNT::GetMusicState() {
    return loaded().record.musicOn;
}

void ACCOUNT::SetMusicState(bool on) {
    loaded().record.musicOn = on;
}

bool ACCOUNT::GetSoundState() {
    return loaded().record.soundOn;
}

void ACCOUNT::SetSoundState(bool on) {
    loaded().record.soundOn = on;
}

std::int64_t ACCOUNT::Birthday() {
    return loaded().record.birthday;
}

void ACCOUNT::SetBirthday(std::int64_t fileTime) {
    loaded().record.birthday = fileTime;
}

RecordAccount::LoginState ACCOUNT::WebStoreLoginState() {
    return loaded().record.webStoreLoginState;
}

void ACCOUNT::SetWebStoreLoginState(RecordAccount::LoginState state) {
    loaded().record.webStoreLoginState = state;
}

std::vector<int> ACCOUNT::GetPuzzle() {
    // A record without a puzzle gives an empty list, so a caller cannot tell it from a stored
    // empty one.
    return loaded().record.puzzle_ixs.value_or(std::vector<int>());
}

void ACCOUNT::SetPuzzle(std::vector<int> puzzle_ixs) {
    loaded().record.puzzle_ixs = std::move(puzzle_ixs);
}

Language ACCOUNT::language() {
    // Does not build the account, so before its first use and after a Reset the device's language
    // is the answer, whatever the file holds.
    return account ? account->record.language : GetSystemLanguage();
}

void ACCOUNT::SetLanguage(Language language) {
    loaded().record.language = language;
}

Language ACCOUNT::GetSystemLanguage() {
    // Device languages other than Ukrainian, English among them, lead to Russian.
    return Device::language() == "uk" ? Language::Ukrainian : Language::Russian;
}

Language ACCOUNT::ParseLanguage(std::string_view language) {
    // Letter case does not matter. A word that matches none of those below, or an empty one, gives
    // Russian rather than Unknown.
    const std::string word = Utf8::lower(language);
    if (word == "english" || word == "en" || word == "eng")
        return Language::English;
    if (word == "ukrain" || word == "ukrainian" || word == "ua")
        return Language::Ukrainian;
    return Language::Russian;
}

std::string ACCOUNT::GetLanguageKey(Language language) {
    const StringLocalized keys{.en = "en", .ua = "ua", .ru = "ru"};
    // Unknown is caught first and gets an empty key instead of going through the table.
    return language == Language::Unknown ? "" : keys.GetString(language);
}

std::string ACCOUNT::CurrLocalizationKey() {
    return GetLanguageKey(loaded().record.language);
}

std::string ACCOUNT::GetLocalSuffix(Language language) {
    return StringLocalized{.ua = "-ua", .ru = "-ru"}.GetString(language);
}

void ACCOUNT::Save() {
    loaded().save();
}

void ACCOUNT::SaveSoon() {
    loaded().saveBeside();
}

void ACCOUNT::Reset() {
    // Does not call save() itself, so store changes first if they are to last. The next loaded()
    // builds a new instance.
    account.reset();
}

float ACCOUNT::getSeconds(const Date& dateTime) {
    // Day 1 at 02:03:04 gives 26 hours and 93784 seconds. Month and year do not enter, so
    // differences hold only within one month; the sums of a month are small enough for a float to
    // hold exactly.
    const int hours = dateTime.day * 24 + dateTime.hour;
    return static_cast<float>((hours * 60 + dateTime.minute) * 60 + dateTime.second);
}
