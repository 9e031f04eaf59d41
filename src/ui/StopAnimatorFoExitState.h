#pragma once

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

/// A state behaviour for animations that play once: when its state is left, the animator switches itself
/// off and sets its bool "finish", so whoever restarts it knows it has run.
class StopAnimatorFoExitState : public StateMachineBehaviour {
public:
    /// The name animation graphs give it.
    static constexpr const char* NAME = "StopAnimatorFoExitState";
    static constexpr const char* FINISH = "finish";

    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// Makes it available to the animation graphs of the running engine.
    static void Register();
};

} // namespace zorbel
