/*
 * Runs the tutorial's life: it puts the game into Tutorial status, moves the pages on by an
 * animator trigger, and restores the earlier status at the end. Next on the last page, Skip and
 * the back key all finish in End, which acts once.
 */
#include "menus/tutorial/TutorialUI.h"

#include "core/Game.h"
#include "engine/EngineContext.h"
#include "engine/input/Input.h"
#include "flow/LevelManager.h"
#include "menus/MenuPrefs.h"

namespace zorbel {

namespace {
struct TutorialState {
    std::function<void()> onFinish;
};
} // namespace

std::function<void()>& TutorialUI::onFinish() {
    return EngineContext::Current().Get<TutorialState>().onFinish;
}

void TutorialUI::Awake() {
    m_status = Game::Status();
    Game::SetStatus(GameStatus::Tutorial);
}

void TutorialUI::OnDestroy() {
    // Covers removal without End; a status set by someone else in the meantime is left alone.
    if (Game::Status() == GameStatus::Tutorial) Game::SetStatus(m_status);
}

void TutorialUI::Update() {
    if (!m_ended && Game::Status() == GameStatus::Tutorial && Input::GetBackKeyDown()) Skip();
}

void TutorialUI::Next() {
    MenuPrefs::Click(gameObject());
    Animator* animator = m_animator.Get();
    if (!animator || animator->GetCurrentAnimatorStateInfo().IsName(LAST_PAGE)) {
        End(); // Next on the last page is the end
        return;
    }
    animator->SetTrigger(ID_NEXT());
}

void TutorialUI::End() {
    if (m_ended) return;
    // Set before the calls below, so if one of them leads back to End, that call returns at once.
    m_ended = true;
    Game::SetStatus(m_status);
    LevelManager::UnloadTutorial();
    // Cleared before it runs: what it starts may open another tutorial.
    std::function<void()> finish = std::exchange(onFinish(), nullptr);
    if (finish) finish();
}

} // namespace zorbel
