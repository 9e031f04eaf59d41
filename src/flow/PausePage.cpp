/*
 * Holds the rider sounds while the page lives and gives the race back in OnDestroy, but only if
 * MarkClosing was called first.
 */
#include "flow/PausePage.h"

#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameServices.h"
#include "engine/input/Input.h"
#include "flow/LevelManager.h"

namespace zorbel {

void Pause::Awake() {
    instance = this;
    GameServices::Current().ShowBanner(true);
    GameAudio::Current().PlayMusicEvent("Pause");
    GameAudio::Current().PauseRiderSounds(true);
}

void Pause::Update() {
    if (Game::Status() == GameStatus::Paused && Input::GetBackKeyDown()) LevelManager::UnloadPause();
}

void Pause::OnDestroy() {
    // A newer copy may already hold the slot, so it is cleared only if it is still this one.
    if (instance == this) instance = nullptr;
    GameServices::Current().ShowBanner(false);
    if (!m_closing) return;
    if (Game::Status() == GameStatus::Paused) Game::SetStatus(GameStatus::Playing);
    GameAudio::Current().PauseRiderSounds(false);
    GameAudio::Current().PauseLevelMusic(false);
}

} // namespace zorbel
