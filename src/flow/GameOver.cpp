/*
 * Pauses the game, asks for an in-between video and turns ready one second after the page starts.
 */
#include "flow/GameOver.h"

#include "core/Game.h"
#include "core/GameServices.h"

namespace zorbel {

void GameOver::Awake() {
    Game::SetStatus(GameStatus::Paused);
}

void GameOver::Start() {
    GameServices::Current().ShowInterstitial();
    StartRoutine(AfterVideo());
}

Routine GameOver::AfterVideo() {
    co_await WaitForSeconds(DELAY_ADDS);
    m_ready = true;
}

} // namespace zorbel
