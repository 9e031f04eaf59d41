/*
 * Drives the pre-race page: Awake clears the reserved coins, hides the play button and registers
 * with LevelManager, whose level load then reports progress and finally asks for the button.
 */
#include "flow/Loading.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/UI/BarControl.h"

namespace zorbel {

void Loading::Awake() {
    instance = this;
    spentMoney = 0;
    Game::SetStatus(GameStatus::Loading);
    if (GameObject* play = playButton.Get()) play->SetActive(false);
    if (GameObject* download = downloadBar.Get()) download->SetActive(false);
    // Passed twice, as the component whose life is watched and as the interface to call.
    LevelManager::SetLoadingPage(this, this);
}

void Loading::OnDestroy() {
    // A newer page may already hold the slot, so only its own entry is cleared.
    if (instance == this) instance = nullptr;
}

void Loading::SetLoadProgress(float progress) {
    if (GameObject* bar = progresBar.Get()) bar->SetActive(true);
    if (UI::BarControl* fill = progressFill.Get()) fill->SetValue(progress);
    if (GameObject* play = playButton.Get()) play->SetActive(false);
}

void Loading::ShowPlay() {
    if (GameObject* bar = progresBar.Get()) bar->SetActive(false);
    if (GameObject* download = downloadBar.Get()) download->SetActive(false);
    if (GameObject* play = playButton.Get()) {
        play->SetActive(true);
        // The keys go to PLAY once it is there, not to whatever the page had while it loaded.
        if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(play);
    }
}

} // namespace zorbel
