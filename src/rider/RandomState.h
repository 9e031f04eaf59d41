#pragma once

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

/// On any animation state: on entering, sets the animator's integer parameter `parameterName` to a random
/// whole number from 0 to `count` - 1, so the graph can pick one of several variations.
class RandomState : public StateMachineBehaviour {
public:
    int count = 1;
    std::string parameterName;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace zorbel
