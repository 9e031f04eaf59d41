/*
 * Controls a race from the HUD: it pauses on request, turns a death into the right page and
 * records a finish. Deaths and finishes arrive as Hermes events that Awake subscribes to. A death
 * is reported at once and its page follows from a routine, while a finish is written to GamePrefs
 * first and then read back for the leaderboards. Two flags, reset in Awake, limit a race to one
 * resurrection offer and one record.
 */
#include "flow/InGame.h"

#include <cmath>

#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameServices.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/LevelManager.h"
#include "progress/GamePrefs.h"
#include "progress/GoogleStats.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"

namespace zorbel {

namespace {
constexpr float LOW_HEALTH = 0.3f;
// A stored time beyond this is damaged data, not a race.
constexpr double LONGEST_TIME = 1.0e6;

// Gives 0 when there is no rider or the rider carries no shield.
float RiderHealth() {
    const Player* rider = Player::instance;
    const PlayerShield* shield = rider ? rider->GetComponent<PlayerShield>() : nullptr;
    return shield ? shield->Health : 0.0f;
}

std::string RiderName() {
    const Player* rider = Player::instance;
    return rider ? rider->gameObject()->name() : std::string();
}
} // namespace

void InGame::Awake() {
    instance = this;
    m_resurrect = false;
    m_levelDone = false;
    // Looked up only here, so the group must be on the HUD before this component wakes.
    m_canvasGroup = GetComponentInChildren<CanvasGroup>(true);
    Keep(Hermes::Subscribe<DeathCause>(HermesEvent::PlayerDied,
                                       Hermes::CallbackT<DeathCause>::From<&InGame::PlayerDied>(this)));
    Keep(Hermes::Subscribe(HermesEvent::LevelDone, Hermes::Callback::From<&InGame::LevelDone>(this)));
    // The death muted the effects; a rider brought back rides with them again.
    Keep(Hermes::Subscribe(HermesEvent::PlayerResurrect,
                           Hermes::Callback([] { GameAudio::Current().UnMuteSFX(); })));
}

void InGame::OnDestroy() {
    GameServices::Current().ShowBanner(false);
    // A death mutes the effects, and a race left from a game-over page gets no PlayerResurrect
    // event to bring them back, so they are restored here.
    GameAudio::Current().UnMuteSFX();
    // A newer HUD may already have taken the slot, and clearing it then would cut that one off.
    if (instance == this) instance = nullptr;
}

void InGame::Update() {
    if (Game::isPlaying() && Input::GetBackKeyDown()) LevelManager::LoadPause();
}

// The flag is not read: losing and regaining the focus go through the same check.
void InGame::OnApplicationFocus(bool) {
    PauseIfPlaying();
}

void InGame::OnApplicationPause(bool) {
    PauseIfPlaying();
}

void InGame::PauseIfPlaying() {
    // Only a running race pauses: not twice, not during the countdown, not on a dead or finished one.
    if (Game::isPlaying()) LevelManager::LoadPause();
}

// The report is filled and sent before the routine waits, so the time and the rider are those of
// the moment of death.
void InGame::PlayerDied(DeathCause cause) {
    GameServices::DeathReport report;
    report.levelName = LevelManager::CurrentLevel().levelName;
    report.cause = cause;
    report.motorcycle = RiderName();
    report.characterSkin = GamePrefs::GetCharacterSkin(GamePrefs::Character()) != 0;
    report.motorcycleIndex = static_cast<int>(GamePrefs::SelectedShip());
    report.time = Game::transcurrentTime;
    GameServices::Current().ReportDeath(report);
    // Only a time-out skips the wait; the other causes show their page CANVAS_DELAY, 3 seconds,
    // later.
    StartRoutine(Death(cause, cause != DeathCause::Timeout));
}

Routine InGame::Death(DeathCause cause, bool delayed) {
    GameAudio::Current().MuteSFX();
    if (delayed) co_await WaitForSeconds(CANVAS_DELAY);
    switch (cause) {
    // The first death by health in a race brings the offer and the second goes straight to the
    // game-over page. The flag is set whatever the player answers.
    case DeathCause::ZeroHealth:
        if (!m_resurrect)
            LevelManager::LoadResurrect();
        else
            LevelManager::LoadGameOver(DeathCause::ZeroHealth);
        m_resurrect = true;
        break;
    case DeathCause::Timeout:
        LevelManager::LoadGameOver(DeathCause::Timeout);
        break;
    case DeathCause::KillZoneEntered:
        // A fall off the road leaves nothing to resurrect: the race ends on the health page.
        LevelManager::LoadGameOver(DeathCause::ZeroHealth);
        break;
    }
}

void InGame::LevelDone() {
    if (m_levelDone) return; // a second finish trigger or a late page: one race, one record
    m_levelDone = true;
    Game::SetStatus(GameStatus::LevelDone);
    RecordLevelDone(false);
    // Hiding by alpha alone would leave an invisible pause button that still takes clicks, so
    // input is switched off as well.
    if (CanvasGroup* group = m_canvasGroup.Get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void InGame::RecordLevelDone(bool helmetSkinCounts) {
    const Level& level = LevelManager::CurrentLevel();
    const std::string& name = level.levelName;
    const float t = Game::transcurrentTime;

    // Must come before the leaderboard loop, because GetScore reads the last times back and this
    // race has to be in the sum.
    GamePrefs::SetLevelLastTime(name, t);
    GamePrefs::SetLevelBestTime(name, t);
    // Strictly faster: with a minTime of 60, a run of 59.9 earns the skull and one of exactly 60
    // does not.
    const bool timeSkull = level.minTime > t;
    if (timeSkull) GamePrefs::SetLevelSkull(name, SkullType::Time);
    GamePrefs::SetLastSkullTime(timeSkull);

    const int attempts = GamePrefs::GetLevelAttemps(name) + 1;
    GamePrefs::SetLevelAttemps(name, attempts);
    // A maxAttempts of 0 means no limit. With a limit of 3 and 2 attempts stored, this finish
    // makes 3, the difference is 0, and the level gets its gold block and all three skulls.
    if (level.maxAttempts != 0 && level.maxAttempts - attempts <= 0) {
        GamePrefs::SetLevelGoldBlock(name, true);
        for (SkullType skull : {SkullType::Time, SkullType::Combo, SkullType::Coin})
            GamePrefs::SetLevelSkull(name, skull);
    }

    GameServices& services = GameServices::Current();
    const PlayerCharacter character = GamePrefs::Character();
    const bool skin = helmetSkinCounts ? GamePrefs::GetCharacterSkinHelmet(character) != 0
                                       : GamePrefs::GetCharacterSkin(character) != 0;
    if (skin) services.UnlockAchievement(SKIN_ACHIEVEMENT);
    if (!GoogleStats::breakPressed) services.UnlockAchievement(NO_BRAKE_ACHIEVEMENT);
    if (!GoogleStats::nitroPressed) services.UnlockAchievement(NO_NITRO_ACHIEVEMENT);
    if (!GoogleStats::crashEdge) services.UnlockAchievement(NO_EDGE_CRASH_ACHIEVEMENT);
    // Needs both flags clear, so it asks for more than the edge-crash achievement above.
    if (!GoogleStats::crash && !GoogleStats::crashEdge) services.UnlockAchievement(NO_CRASH_ACHIEVEMENT);
    if (RiderHealth() < LOW_HEALTH) services.UnlockAchievement(LOW_HEALTH_ACHIEVEMENT);

    // The loop bound must equal the number of rows in BOARDS; the row index is also the board
    // number that is reported.
    for (int board = 0; board < 8; ++board) {
        const std::int64_t score = GetScore(BOARDS[board][0], BOARDS[board][1]);
        if (score != NO_SCORE) services.ReportScore(board, score);
    }

    GamePrefs::SetLevelPlayed(GamePrefs::SelectedLevel(), true);
    // Comes after the scores, so the boards are judged by the locks as they stood during the race.
    LevelManager::UnlockNextLevel();
    LevelManager::CompletedCurrentLevel();
    // Last, so the results page is asked for once everything is stored.
    LevelManager::LoadStats();
}

// An empty range adds up to 0. Without a LevelManager the level count is 0, so any other range
// gives NO_SCORE.
std::int64_t InGame::GetScore(int start, int end) {
    if (start >= end) return 0;
    const LevelManager* manager = LevelManager::instance;
    const int count = manager ? static_cast<int>(manager->levels.size()) : 0;
    std::int64_t sum = 0;
    for (int i = start; i < end; ++i) {
        // A board over levels the campaign does not have reports nothing rather than a part of a sum.
        if (i < 0 || i >= count) return NO_SCORE;
        const std::string& name = manager->levels[static_cast<std::size_t>(i)].levelName;
        if (HasFlag(GamePrefs::GetLevelStatus(name), LevelStatus::Bloked)) return NO_SCORE;
        const double time = GamePrefs::GetLevelLastTime(name);
        // The finite test is needed because NaN passes both comparisons, and casting it to an
        // integer is undefined. The upper limit keeps each level to at most 1e9 milliseconds, so a
        // sum stays far below NO_SCORE.
        if (!std::isfinite(time) || time < 0.0 || time > LONGEST_TIME) return NO_SCORE;
        // Each time is cut to whole milliseconds before adding: 12.5 and 20.25 seconds give 12500
        // + 20250 = 32750.
        sum += static_cast<std::int64_t>(time * 1000.0);
    }
    return sum;
}

} // namespace zorbel
