/*
 * Keeps achievements, leaderboards and event counts on the machine, with no remote service behind
 * them. The constructor fills the maps from the definitions and Load lays the stored values over
 * them; after that the maps are what every call reads and changes. A change only marks its store
 * key in m_dirty, and Flush writes the marked keys in one batch. Changes are refused while
 * m_signedIn is false, but the loading calls answer regardless. Answers are posted to the queue,
 * so a callback does not run inside the request.
 */
#include "platform/services/LocalGamesService.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <sstream>

#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "platform/services/MainLoopQueue.h"

namespace zorbel {

namespace {

// Whole numbers separated by single spaces, nothing else.
bool ParseNumbers(const std::string& text, std::int64_t* out, int count) {
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (p == end || *p != ' ') return false;
            ++p;
        }
        // from_chars skips no spaces and reports numbers too large for 64 bits, so "3  0 0" and
        // overflowing text both fail. `out` may be partly filled by then, so callers use it only
        // after true.
        auto [next, ec] = std::from_chars(p, end, out[i]);
        if (ec != std::errc()) return false;
        p = next;
    }
    return p == end;
}

} // namespace

LocalGamesService::LocalGamesService(KeyValueStore* store, MainLoopQueue& queue, Definitions definitions,
                                     std::function<std::int64_t()> clock)
    : m_store(store), m_queue(queue), m_clock(std::move(clock)) {
    // For a repeated id the first definition counts. Map and order list are filled together, which
    // is why the loading calls can use find() without checking its result.
    for (const AchievementDefinition& d : definitions.achievements) {
        if (m_achievements.count(d.id)) continue;
        AchievementState state;
        state.id = d.id;
        state.totalSteps = d.totalSteps > 0 ? d.totalSteps : 0;
        m_achievements.emplace(d.id, state);
        m_achievementOrder.push_back(d.id);
    }
    for (const LeaderboardDefinition& d : definitions.leaderboards) {
        if (m_boards.count(d.id)) continue;
        Board board{d, {}};
        board.entry.id = d.id;
        m_boards.emplace(d.id, board);
        m_boardOrder.push_back(d.id);
    }
    for (const std::string& id : definitions.events) {
        if (m_events.count(id)) continue;
        m_events.emplace(id, 0);
        m_eventOrder.push_back(id);
    }
    // Has to come last, because Load reads only the keys of ids already in the maps.
    Load();
}

std::int64_t LocalGamesService::Now() const {
    if (m_clock) return m_clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

template <typename T>
void LocalGamesService::Answer_(Answer<T> done, T value) {
    if (!done) return;
    m_queue.Post([done = std::move(done), value = std::move(value)]() mutable { done(std::move(value)); });
}

// Writes steps, unlocked flag and unlock time in the order DecodeAchievement reads them: 7 steps,
// still locked, gives "7 0 0". The total is left out because it comes from the definition.
std::string LocalGamesService::EncodeAchievement(const AchievementState& a) {
    return Log::Cat(a.currentSteps, ' ', a.unlocked ? 1 : 0, ' ', a.unlockedAt);
}

// `a` must already carry totalSteps from its definition. On false it is left unchanged.
bool LocalGamesService::DecodeAchievement(const std::string& text, AchievementState& a) {
    std::int64_t n[3];
    if (!ParseNumbers(text, n, 3)) return false;
    if (n[0] < 0 || n[0] > std::numeric_limits<int>::max() || (n[1] != 0 && n[1] != 1) || n[2] < 0)
        return false;
    // The stored count is cut to the defined total: "8 0 0" read against a total of 5 gives 5
    // steps, and the check further down then marks it unlocked. A plain achievement keeps 0 steps.
    a.currentSteps = a.totalSteps > 0 ? static_cast<int>(std::min<std::int64_t>(n[0], a.totalSteps)) : 0;
    a.unlocked = n[1] == 1;
    a.unlockedAt = a.unlocked ? n[2] : 0;
    if (a.totalSteps > 0 && a.currentSteps >= a.totalSteps) a.unlocked = true;
    return true;
}

std::string LocalGamesService::EncodeScore(const LeaderboardEntry& e) {
    return Log::Cat(e.best, ' ', e.reportedAt);
}

// The score may be negative, the time may not. A stored entry implies a score, since ReportScore
// marks a board for saving only after setting one.
bool LocalGamesService::DecodeScore(const std::string& text, LeaderboardEntry& e) {
    std::int64_t n[2];
    if (!ParseNumbers(text, n, 2) || n[1] < 0) return false;
    e.hasScore = true;
    e.best = n[0];
    e.reportedAt = n[1];
    return true;
}

// Without a store everything starts from the definitions. An entry that cannot be read keeps its
// starting value, and its old text waits in m_damagedTexts; nothing is written to the store until
// Flush.
void LocalGamesService::Load() {
    if (!m_store) return;
    auto damaged = [this](const std::string& key, const std::string& text) {
        Log::Error(Log::Cat("Games profile: the entry '", key,
                            "' cannot be read; it starts again (the old text is", " kept under '", key,
                            DAMAGED_SUFFIX, "')"));
        m_damagedTexts[key] = text;
    };
    for (auto& [id, state] : m_achievements) {
        const std::string key = ACHIEVEMENT_PREFIX + id;
        if (!m_store->HasKey(key)) continue;
        const std::string text = m_store->GetString(key);
        // The copy brings along totalSteps, which DecodeAchievement needs for its limits.
        AchievementState read = state;
        if (DecodeAchievement(text, read))
            state = read;
        else
            damaged(key, text);
    }
    for (auto& [id, board] : m_boards) {
        const std::string key = LEADERBOARD_PREFIX + id;
        if (!m_store->HasKey(key)) continue;
        const std::string text = m_store->GetString(key);
        LeaderboardEntry read = board.entry;
        if (DecodeScore(text, read))
            board.entry = read;
        else
            damaged(key, text);
    }
    for (auto& [id, count] : m_events) {
        const std::string key = EVENT_PREFIX + id;
        if (!m_store->HasKey(key)) continue;
        const std::string text = m_store->GetString(key);
        std::int64_t n = 0;
        // A negative count is refused because IncrementEvent subtracts the count from the largest
        // 64-bit value, which would overflow.
        if (ParseNumbers(text, &n, 1) && n >= 0)
            count = n;
        else
            damaged(key, text);
    }
}

// There is no account to check, so signing in succeeds whether or not the player asked for it.
void LocalGamesService::SignIn(bool, Answer<bool> done) {
    m_signedIn = true;
    Answer_(std::move(done), true);
}

void LocalGamesService::UnlockAchievement(const std::string& id, Answer<bool> done) {
    auto it = m_achievements.find(id);
    if (!m_signedIn || it == m_achievements.end()) return Answer_(std::move(done), false);
    AchievementState& a = it->second;
    // A repeated unlock still answers true, but keeps the first unlock time and causes no write.
    if (!a.unlocked) {
        a.unlocked = true;
        a.currentSteps = a.totalSteps;
        a.unlockedAt = Now();
        m_dirty.insert(ACHIEVEMENT_PREFIX + id);
    }
    Answer_(std::move(done), true);
}

void LocalGamesService::SetAchievementSteps(const std::string& id, int steps, Answer<bool> done) {
    auto it = m_achievements.find(id);
    if (!m_signedIn || it == m_achievements.end() || it->second.totalSteps == 0)
        return Answer_(std::move(done), false);
    AchievementState& a = it->second;
    // `steps` is a level to reach, not an amount to add. With 4 of 10 steps done, 3 changes
    // nothing, 6 raises it to 6, and 12 is cut to 10 and unlocks.
    const int target = std::clamp(steps, 0, a.totalSteps);
    if (!a.unlocked && target > a.currentSteps) {
        a.currentSteps = target;
        if (a.currentSteps >= a.totalSteps) {
            a.unlocked = true;
            a.unlockedAt = Now();
        }
        m_dirty.insert(ACHIEVEMENT_PREFIX + id);
    }
    Answer_(std::move(done), true);
}

// Answers with a copy in definition order, so later changes do not alter a list already on its
// way.
void LocalGamesService::LoadAchievements(Answer<std::vector<AchievementState>> done) {
    std::vector<AchievementState> list;
    list.reserve(m_achievementOrder.size());
    for (const std::string& id : m_achievementOrder)
        list.push_back(m_achievements.find(id)->second);
    Answer_(std::move(done), std::move(list));
}

void LocalGamesService::ReportScore(const std::string& id, std::int64_t score, Answer<bool> done) {
    auto it = m_boards.find(id);
    if (!m_signedIn || it == m_boards.end()) return Answer_(std::move(done), false);
    Board& b = it->second;
    // An equal score is not better, so the earlier report time stands. With a best of 5000 on a
    // lower-is-better board, 4800 replaces it and 5200 does not; all three are answered with true.
    const bool better =
        !b.entry.hasScore || (b.definition.lowerIsBetter ? score < b.entry.best : score > b.entry.best);
    if (better) {
        b.entry.hasScore = true;
        b.entry.best = score;
        b.entry.reportedAt = Now();
        m_dirty.insert(LEADERBOARD_PREFIX + id);
    }
    Answer_(std::move(done), true);
}

void LocalGamesService::LoadScores(Answer<std::vector<LeaderboardEntry>> done) {
    std::vector<LeaderboardEntry> list;
    list.reserve(m_boardOrder.size());
    for (const std::string& id : m_boardOrder)
        list.push_back(m_boards.find(id)->second.entry);
    Answer_(std::move(done), std::move(list));
}

void LocalGamesService::IncrementEvent(const std::string& id, int steps) {
    auto it = m_events.find(id);
    if (!m_signedIn || it == m_events.end() || steps <= 0) return;
    // The count stops at the largest 64-bit value instead of overflowing: with room for 2 more, 5
    // steps add 2.
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - it->second;
    it->second += std::min<std::int64_t>(steps, room);
    m_dirty.insert(EVENT_PREFIX + id);
}

void LocalGamesService::LoadEvents(Answer<std::vector<EventCount>> done) {
    std::vector<EventCount> list;
    list.reserve(m_eventOrder.size());
    for (const std::string& id : m_eventOrder)
        list.push_back({id, m_events.find(id)->second});
    Answer_(std::move(done), std::move(list));
}

// Does nothing without a store or without changes, so frequent calls cost little.
void LocalGamesService::Flush() {
    if (!m_store || (m_dirty.empty() && m_damagedTexts.empty())) return;
    KeyValueStore::Batch batch(*m_store);
    // The unreadable old texts go in under their own keys, in the same batch as the new values.
    for (const auto& [key, text] : m_damagedTexts)
        m_store->SetString(key + DAMAGED_SUFFIX, text);
    // m_dirty holds keys only, and the prefix tells which map to look in. The text is made here
    // from the current state, so many changes to one entry between two saves become one write of
    // the latest.
    for (const std::string& key : m_dirty) {
        std::string_view rest(key);
        if (rest.starts_with(ACHIEVEMENT_PREFIX)) {
            rest.remove_prefix(std::string_view(ACHIEVEMENT_PREFIX).size());
            m_store->SetString(key, EncodeAchievement(m_achievements.find(rest)->second));
        } else if (rest.starts_with(LEADERBOARD_PREFIX)) {
            rest.remove_prefix(std::string_view(LEADERBOARD_PREFIX).size());
            m_store->SetString(key, EncodeScore(m_boards.find(rest)->second.entry));
        } else if (rest.starts_with(EVENT_PREFIX)) {
            rest.remove_prefix(std::string_view(EVENT_PREFIX).size());
            m_store->SetString(key, Log::Cat(m_events.find(rest)->second));
        }
    }
    if (!batch.Commit()) {
        Log::Error("Games profile: the changes could not be saved; they are tried again at the next save");
        return;
    }
    // Cleared only after a successful commit; after a failure both sets stay filled, and the next
    // Flush writes them again.
    m_dirty.clear();
    m_damagedTexts.clear();
}

} // namespace zorbel
