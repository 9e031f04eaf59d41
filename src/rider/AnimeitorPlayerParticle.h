#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "rider/PlayerParticlesActions.h"

namespace zorbel {

/// On a state of the rider's graph: plays one of the rider's effects once per visit of the state, when the
/// state's normalised time passes `transcurredTime` (the dust as the front wheel comes down).
class AnimeitorPlayerParticle : public StateMachineBehaviour {
public:
    PlayerParticlesActions action = PlayerParticlesActions::None;
    float transcurredTime = 0.85f;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    bool m_played = false;
};

} // namespace zorbel
