/*
 * Holds the game in CountDown for `duration` seconds of unscaled time, then sets Playing and
 * disables itself; under any other status the clock stands still.
 */
#include "app/race/RaceCountdown.h"

#include "core/Game.h"
#include "engine/Time.h"

namespace zorbel {

void RaceCountdown::Start() {
    Game::SetStatus(GameStatus::CountDown);
}

void RaceCountdown::Update() {
    if (Game::Status() != GameStatus::CountDown) return;
    m_elapsed += Time::unscaledDeltaTime();
    if (m_elapsed >= duration) {
        Game::SetStatus(GameStatus::Playing);
        SetEnabled(false);
    }
}

} // namespace zorbel
