/*
 * Turns stored level times into leaderboard scores, and opens the leaderboards page as an additive
 * scene. ReportLevelBoards walks the table of boards, GetScore sums each range through TimeScore,
 * and Report sends the result. NO_SCORE travels along that path as the mark of an incomplete range
 * and is dropped in Report. The page's chosen board is kept in the engine's context, where
 * shownBoard reads it.
 */
#include "services/GoogleLeaderboard.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/EngineContext.h"
#include "engine/SceneManager.h"
#include "platform/services/GamesService.h"
#include "progress/GamePrefs.h"
#include "services/GPGSIds.h"
#include "services/GoogleLogin.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"

namespace zorbel {

namespace {

struct LeaderboardState {
    std::string shownBoard;
};

// The boards and the level ranges whose times make their scores.
constexpr std::array<std::pair<const char*, std::pair<int, int>>, 8> BOARDS = {{
    {GPGSIds::leaderboard_red_desert_day_time, {0, 8}},
    {GPGSIds::leaderboard_red_desert_night_time, {8, 14}},
    {GPGSIds::leaderboard_ocean_pacific_day_time, {14, 20}},
    {GPGSIds::leaderboard_ocean_pacific_night_time, {20, 25}},
    {GPGSIds::leaderboard_snow_woods_day_time, {25, 30}},
    {GPGSIds::leaderboard_snow_woods_night_time, {30, 37}},
    {GPGSIds::leaderboard_big_city_day_time, {37, 44}},
    {GPGSIds::leaderboard_big_city_night_time, {44, 50}},
}};

void Open(std::string board) {
    if (GoogleLogin::Status() != GoogleLogin::State::Connect) return;
    // Stored before the scene is requested, so the page can find its board on loading. If the page
    // is already loaded, just this value changes.
    EngineContext::Current().Get<LeaderboardState>().shownBoard = std::move(board);
    if (SceneManager::IsRegistered(GoogleLeaderboard::SCENE_NAME) &&
        !SceneManager::IsLoaded(GoogleLeaderboard::SCENE_NAME))
        SceneManager::LoadScene(GoogleLeaderboard::SCENE_NAME, LoadSceneMode::Additive);
}

} // namespace

void GoogleLeaderboard::Report(std::string_view id, std::int64_t score) {
    if (score == NO_SCORE || GoogleLogin::Status() != GoogleLogin::State::Connect) return;
    GamesService* games = OnlineServices::Current().games;
    const ServiceCatalogue::Entry* entry = OnlineServices::Catalogue().Find(id);
    // An id missing from the catalogue, or one that names an entry of another kind, is dropped
    // without an error.
    if (!games || !entry || entry->kind != ServiceCatalogue::Kind::Leaderboard) return;
    games->ReportScore(entry->id, score, {});
}

void GoogleLeaderboard::ShowUIAll() {
    Open({});
}

void GoogleLeaderboard::ShowUI(std::string_view id) {
    Open(std::string(id));
}

std::string GoogleLeaderboard::shownBoard() {
    EngineContext* context = EngineContext::TryCurrent();
    const LeaderboardState* s = context ? context->Find<LeaderboardState>() : nullptr;
    return s ? s->shownBoard : std::string();
}

std::int64_t GoogleLeaderboard::TimeScore(double seconds) {
    // Checked before the conversion: a NaN or a huge value would make it undefined.
    if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > MAX_TIME_SECONDS) return NO_SCORE;
    // The cast cuts off fractions of a millisecond: 83.4567 s becomes 83456. The day limit keeps
    // results at or below 86400000.
    return static_cast<std::int64_t>(seconds * 1000.0);
}

std::int64_t GoogleLeaderboard::GetScore(const std::vector<std::string>& levelNames, int start, int end) {
    if (start >= end) return 0;
    std::int64_t sum = 0;
    // The range is clipped to the list: {44, 50} with 46 names adds levels 44 and 45.
    for (int i = std::max(start, 0); i < end && i < static_cast<int>(levelNames.size()); ++i) {
        const std::string& name = levelNames[static_cast<std::size_t>(i)];
        // One locked level voids the whole range, so a partial sum can't pass for a fast time.
        if (HasFlag(GamePrefs::GetLevelStatus(name), LevelStatus::Bloked)) return NO_SCORE;
        const std::int64_t ms = TimeScore(GamePrefs::GetLevelLastTime(name));
        // NO_SCORE is the largest 64-bit value, so the sum must stay at least 1 below it.
        // Comparing against the room left, before adding, avoids the overflow itself.
        if (ms == NO_SCORE || sum > NO_SCORE - 1 - ms) return NO_SCORE;
        sum += ms;
    }
    return sum;
}

void GoogleLeaderboard::ReportLevelBoards(const std::vector<std::string>& levelNames) {
    // Each range is judged alone: a locked level in {8, 14} holds back that board while the others
    // are still reported.
    for (const auto& [board, range] : BOARDS)
        Report(board, GetScore(levelNames, range.first, range.second));
}

} // namespace zorbel
