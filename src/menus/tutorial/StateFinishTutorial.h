#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

/// On the tutorial's last page: once the page has played past `endTime` (normalised), the tutorial ends.
class StateFinishTutorial : public StateMachineBehaviour {
public:
    static constexpr const char* NAME = "StateFinishTutorial";

    float endTime = 0.9f;

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// Makes it available to the animation graphs of the running engine ("endTime" may be given).
    static void Register();
};

} // namespace zorbel
