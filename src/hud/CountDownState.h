#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

/// The start countdown's animation state: once it is 89 % through, the race starts (when it is still counting
/// down) and the countdown picture goes away.
class CountDownState : public StateMachineBehaviour {
public:
    static constexpr float START_AT = 0.89f;

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace zorbel
