#pragma once

#include <cstdint>

#include "core/DeathCause.h"
#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace zorbel {

class CanvasGroup;

/// The race's page controller, on the race HUD: pauses on the back key or when the window loses the focus,
/// handles a death (the one resurrection offer of a race, then the game-over pages), and at the level's end
/// records the result, unlocks what it earned and hands over to the results page.
class InGame : public Component {
public:
    // The achievements a finished level can earn, by their keys in the services' catalogue.
    static constexpr const char* SKIN_ACHIEVEMENT = "achievement_smooth_operator";
    static constexpr const char* NO_BRAKE_ACHIEVEMENT = "achievement_acceleration";
    static constexpr const char* NO_NITRO_ACHIEVEMENT = "achievement_no_nos";
    static constexpr const char* NO_EDGE_CRASH_ACHIEVEMENT = "achievement_straight_shot";
    static constexpr const char* NO_CRASH_ACHIEVEMENT = "achievement_safe_driver";
    static constexpr const char* LOW_HEALTH_ACHIEVEMENT = "achievement_by_a_hair";

    static constexpr InstanceSlot<InGame> instance{};
    /// Seconds from a death (other than a time-out) to its page.
    static constexpr float CANVAS_DELAY = 3.0f;
    /// The leaderboards and the level ranges they add up: [start, end).
    static constexpr int BOARDS[8][2] = {{0, 8},   {8, 14},  {14, 20}, {20, 25},
                                         {25, 30}, {30, 37}, {37, 44}, {44, 50}};
    /// A score the leaderboards never take: a level of its range is still locked or missing.
    static constexpr std::int64_t NO_SCORE = INT64_MAX;

    /// The sum of the last times (in milliseconds) of the levels start to end - 1; NO_SCORE when one of them
    /// is locked, missing from the level list, or has no usable time.
    static std::int64_t GetScore(int start, int end);

    /// Records a finished level: its times, attempts and skulls, the achievements and scores it earned; then
    /// unlocks what it earned and asks for the results page. `helmetSkinCounts`: a selected helmet skin
    /// rather than a character skin earns the skin achievement.
    static void RecordLevelDone(bool helmetSkinCounts);

    /// Whether this race's resurrection offer has been used.
    bool resurrectUsed() const { return m_resurrect; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

private:
    void PlayerDied(DeathCause cause);
    void LevelDone();
    Routine Death(DeathCause cause, bool delayed);
    void PauseIfPlaying();

    Ref<CanvasGroup> m_canvasGroup;
    bool m_resurrect = false;
    bool m_levelDone = false; // the level's end is recorded once per race
};

} // namespace zorbel
