#pragma once

#include <cstdint>

#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

/// On a state of the rider's graph: shows or hides the rider's figure (the renderers its outfits dress) on
/// entering the state or on leaving it.
class AnimatorPlayerSetMesh : public StateMachineBehaviour {
public:
    /// When it acts.
    enum class State : std::int32_t { Exit = 0, Enter = 1 };

    State state = State::Enter;
    bool active = true;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void Apply(Animator& animator) const;
};

} // namespace zorbel
