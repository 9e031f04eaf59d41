#pragma once

#include "core/GameStatus.h"
#include "engine/Component.h"

namespace zorbel {

/// The game's state machine and the race clock. The state is process-wide; one Game component lives in each
/// race scene and runs the clock while the game is playing.
class Game : public Component {
public:
    static GameStatus Status() { return s_status; }
    /// Always remembers the status it replaces in BackStatus, even when the new one is the same.
    static void SetStatus(GameStatus status) {
        s_backStatus = s_status;
        s_status = status;
    }
    static GameStatus BackStatus() { return s_backStatus; }
    static bool isPlaying() { return s_status == GameStatus::Playing; }

    /// Race time still left, in seconds (it counts down, whatever the name says).
    static float TimeElapsed() { return s_timeElapsed; }
    static void SetTimeElapsed(float seconds) { s_timeElapsed = seconds; }

    /// Race time spent playing since the race scene started.
    static inline float transcurrentTime = 0.0f;

    void Awake() override;
    void Update() override;

    bool countDownIsActive() const { return m_countDownIsActive; }

private:
    static inline GameStatus s_status = GameStatus::StartGame;
    static inline GameStatus s_backStatus = GameStatus::StartGame;
    static inline float s_timeElapsed = 0.0f;

    bool m_countDownIsActive = false;
};

} // namespace zorbel
