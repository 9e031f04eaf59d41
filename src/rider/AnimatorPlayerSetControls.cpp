/*
 * Sets the shared Player::controlsEnable flag when an animation state is left, with a guard
 * component as the fallback. Entering a state that gives the controls back arms the guard; an
 * ordinary exit writes the flag and disarms it. If that exit never comes, the guard's own
 * callbacks notice and set the flag to true.
 */
#include "rider/AnimatorPlayerSetControls.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "rider/Player.h"

namespace zorbel {

void AnimatorPlayerSetControls::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int) {
    if (!controls) return; // cutting short a state that would lock them locks nothing
    // The object's guard is reused, so a newer Hold replaces the state watched before.
    auto* guard = animator.GetComponent<AnimatorControlsGuard>();
    if (!guard) guard = animator.gameObject()->AddComponent<AnimatorControlsGuard>();
    guard->Hold(animator, stateInfo.fullPathHash);
}

void AnimatorPlayerSetControls::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    Player::controlsEnable = controls;
    if (auto* guard = animator.GetComponent<AnimatorControlsGuard>(); guard && controls) guard->Release();
}

void AnimatorControlsGuard::Hold(Animator& animator, int stateHash) {
    m_animator = &animator;
    m_state = stateHash;
    m_holding = true;
}

void AnimatorControlsGuard::LateUpdate() {
    if (!m_holding) return;
    const Animator* animator = m_animator.Get();
    // A state still blending in is the next state, not the current one, so both are compared.
    const bool playing = animator && animator->enabled() && animator->isInitialized() &&
                         (animator->GetCurrentAnimatorStateInfo().fullPathHash == m_state ||
                          animator->GetNextAnimatorStateInfo().fullPathHash == m_state);
    if (!playing) GiveBack();
}

void AnimatorControlsGuard::OnDisable() {
    if (m_holding) GiveBack();
}

void AnimatorControlsGuard::OnDestroy() {
    if (m_holding) GiveBack();
}

void AnimatorControlsGuard::GiveBack() {
    // Cleared first, so OnDestroy after OnDisable does nothing more.
    m_holding = false;
    Player::controlsEnable = true;
}

} // namespace zorbel
