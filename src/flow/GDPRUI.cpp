/*
 * Runs the start-up consent question; an earlier or a new acceptance ends in the same single load
 * of the next scene.
 */
#include "flow/GDPRUI.h"

#include "core/Game.h"
#include "engine/SceneManager.h"

namespace zorbel {

void GDPRUI::Awake() {
    Game::SetStatus(GameStatus::StartGame);
    if (GameObject* loading = m_loading.Get()) loading->SetActive(false);
}

void GDPRUI::Start() {
    // Asked once: an earlier answer passes straight on.
    if (hasConsented && hasConsented()) LoadPreloading();
}

void GDPRUI::Confirm() {
    // LoadPreloading has its own guard, but without this one a second press would run accept
    // again.
    if (m_started) return;
    if (accept) accept();
    LoadPreloading();
}

void GDPRUI::OpenPolicy() {
    if (openPolicy) openPolicy();
}

void GDPRUI::LoadPreloading() {
    if (m_started) return;
    m_started = true;
    if (GameObject* question = prompt.Get()) question->SetActive(false);
    if (GameObject* loading = m_loading.Get()) loading->SetActive(true);
    SceneManager::LoadSceneAsync(LOADING_SCENE_NAME, LoadSceneMode::Single);
}

} // namespace zorbel
