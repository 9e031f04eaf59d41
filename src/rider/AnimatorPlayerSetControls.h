#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

/// On a state of the rider's graph: when the state is left, the rider's controls are locked or given back
/// (`controls`), so an animation such as a fall keeps the rider from riding until it is over.
class AnimatorPlayerSetControls : public StateMachineBehaviour {
public:
    bool controls = true;

    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace zorbel
