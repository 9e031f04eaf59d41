#include "hud/CountDownStartGame.h"

#include "core/Game.h"
#include "core/LevelFlow.h"

namespace zorbel {

void CountDownStartGame::Awake() {
    Game::SetStatus(GameStatus::CountDown);
}

void CountDownStartGame::Update() {
    if (m_unloadAsked || Game::Status() == GameStatus::CountDown) return;
    m_unloadAsked = true; // the removal is queued; once is enough
    LevelFlow::Current().UnloadCountDawnStartGame();
}

} // namespace zorbel
