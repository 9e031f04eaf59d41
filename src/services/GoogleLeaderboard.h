#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// The game's leaderboards on the games service, named by GPGSIds keys. Nothing happens while the player
/// is signed out.
class GoogleLeaderboard {
public:
    GoogleLeaderboard() = delete;

    static constexpr const char* SCENE_NAME = "Services-Leaderboards";
    /// The score that stands for "no score": never reported.
    static constexpr std::int64_t NO_SCORE = std::numeric_limits<std::int64_t>::max();
    /// Times longer than this (a day) are no real race time.
    static constexpr double MAX_TIME_SECONDS = 86400.0;

    /// Reports `score` to the board `id`; NO_SCORE is dropped. The answer is ignored.
    static void Report(std::string_view id, std::int64_t score);
    /// Opens the leaderboards page with every board.
    static void ShowUIAll();
    /// Opens the leaderboards page at one board.
    static void ShowUI(std::string_view id);
    /// The board the page was opened at (empty: all).
    static std::string shownBoard();

    /// A race time in seconds as a score in milliseconds; NO_SCORE for a time that is not a number, not
    /// above 0 (a level never finished), or longer than MAX_TIME_SECONDS.
    static std::int64_t TimeScore(double seconds);
    /// The score of a range of levels [start, end) of `levelNames` (the level list, in order): the sum of
    /// their last times in milliseconds. NO_SCORE when any of them is still locked or not yet finished, or
    /// has a stored time that is no race time, or the sum would overflow; 0 when start >= end. Indices past
    /// the list are skipped.
    static std::int64_t GetScore(const std::vector<std::string>& levelNames, int start, int end);
    /// Reports the eight time boards after a level is done, each with the score of its range of levels.
    static void ReportLevelBoards(const std::vector<std::string>& levelNames);
};

} // namespace zorbel
