#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace zorbel {

class Animator;

/// Script attached to an animator state: told when the state is entered, on every update while it plays
/// (with its normalised time in the state info) and when it is left. Every animator gets its own instances.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
};

} // namespace zorbel
