/*
 * Switches the animator off when a state ends, and registers under NAME a factory that makes a new
 * behaviour on each call, ignoring its parameters.
 */
#include "ui/StopAnimatorFoExitState.h"

#include "engine/animation/AnimationBehaviours.h"
#include "engine/animation/Animator.h"

namespace zorbel {

void StopAnimatorFoExitState::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    animator.SetEnabled(false);
    animator.SetBool(FINISH, true);
}

void StopAnimatorFoExitState::Register() {
    AnimationBehaviours::Register(
        NAME, [](const StateBehaviourParams&) { return std::make_unique<StopAnimatorFoExitState>(); });
}

} // namespace zorbel
