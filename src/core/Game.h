#pragma once

#include "core/GameStatus.h"
#include "engine/Component.h"
#include "engine/ContextValue.h"

namespace zorbel {

/// The game's state machine and the race clock. The state is the running engine's (every engine starts at
/// `StartGame` with the clocks at 0); one Game component lives in each race scene and runs the clock while
/// the game is playing.
class Game : public Component {
    struct TranscurrentTimeTag;
    struct TimeElapsedTag;

public:
    static GameStatus Status() {
        const StatusState* s = State();
        return s ? s->status : GameStatus::StartGame;
    }
    /// Always remembers the status it replaces in BackStatus, even when the new one is the same. Needs a
    /// running engine (without one the change is dropped).
    static void SetStatus(GameStatus status) {
        if (StatusState* s = State()) {
            s->backStatus = s->status;
            s->status = status;
        }
    }
    static GameStatus BackStatus() {
        const StatusState* s = State();
        return s ? s->backStatus : GameStatus::StartGame;
    }
    static bool isPlaying() { return Status() == GameStatus::Playing; }

    /// Race time still left, in seconds (it counts down, whatever the name says).
    static float TimeElapsed() { return s_timeElapsed; }
    static void SetTimeElapsed(float seconds) { s_timeElapsed = seconds; }

    /// Race time spent playing since the race scene started.
    static constexpr ContextValue<float, TranscurrentTimeTag> transcurrentTime{0.0f};

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool countDownIsActive() const { return m_countDownIsActive; }

private:
    struct StatusState {
        GameStatus status = GameStatus::StartGame;
        GameStatus backStatus = GameStatus::StartGame;
    };
    static StatusState* State() {
        EngineContext* context = EngineContext::TryCurrent();
        return context ? &context->Get<StatusState>() : nullptr;
    }

    static constexpr ContextValue<float, TimeElapsedTag> s_timeElapsed{0.0f};

    bool m_countDownIsActive = false;
};

} // namespace zorbel
