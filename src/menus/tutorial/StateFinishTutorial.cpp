/*
 * Ends the tutorial from the animation side, when the state carrying this behaviour has played far
 * enough.
 */
#include "menus/tutorial/StateFinishTutorial.h"

#include "engine/GameObject.h"
#include "engine/animation/AnimationBehaviours.h"
#include "engine/animation/Animator.h"
#include "menus/tutorial/TutorialUI.h"

namespace zorbel {

void StateFinishTutorial::OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.normalizedTime <= endTime) return;
    // Updates can keep coming after the threshold is passed, so ended() keeps End from being
    // called again.
    if (TutorialUI* tutorial = animator.GetComponentInParent<TutorialUI>(); tutorial && !tutorial->ended())
        tutorial->End();
}

void StateFinishTutorial::Register() {
    AnimationBehaviours::Register(NAME, [](const StateBehaviourParams& params) {
        auto behaviour = std::make_unique<StateFinishTutorial>();
        // A graph that gives no endTime keeps the member's default of 0.9.
        behaviour->endTime = params.GetFloat("endTime", behaviour->endTime);
        return behaviour;
    });
}

} // namespace zorbel
