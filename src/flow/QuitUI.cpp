#include "flow/QuitUI.h"

#include "core/Game.h"
#include "engine/input/Input.h"

namespace zorbel {

void QuitUI::Awake() {
    instace = this;
    Game::SetStatus(GameStatus::Quit);
    m_found = Game::BackStatus();
}

void QuitUI::Update() {
    if (Game::Status() == GameStatus::Quit && Input::GetBackKeyDown()) Continue();
}

void QuitUI::OnDestroy() {
    // However the prompt goes, the game is not left in the prompt's status.
    if (Game::Status() == GameStatus::Quit) Game::SetStatus(m_found);
    if (instace == this) instace = nullptr;
}

void QuitUI::Continue() {
    if (m_answered) return;
    m_answered = true;
    if (onContinue) onContinue();
}

void QuitUI::Close() {
    if (m_answered) return;
    m_answered = true;
    Game::SetStatus(m_found);
    if (onExit) onExit();
}

} // namespace zorbel
