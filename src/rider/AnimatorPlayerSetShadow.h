#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

/// On a state of the rider's graph: shows or hides the rider's contact shadow on entering the state.
class AnimatorPlayerSetShadow : public StateMachineBehaviour {
public:
    bool active = true;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace zorbel
