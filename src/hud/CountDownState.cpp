/*
 * Past START_AT, moves the game from CountDown to Playing and deactivates the animated object; any
 * other status is left as it is.
 */
#include "hud/CountDownState.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace zorbel {

void CountDownState::OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.normalizedTime <= START_AT) return;
    if (Game::Status() == GameStatus::CountDown) Game::SetStatus(GameStatus::Playing);
    animator.gameObject()->SetActive(false);
}

} // namespace zorbel
