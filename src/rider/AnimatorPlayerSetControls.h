#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

class Animator;

/// On a state of the rider's graph: when the state is left, the rider's controls are locked or given back
/// (`controls`), so an animation such as a fall keeps the rider from riding until it is over. A state that
/// gives them back does so also when it is cut short without being left (the animation switched off, the
/// model hidden, the graph started over or gone): the rider is never left without controls.
class AnimatorPlayerSetControls : public StateMachineBehaviour {
public:
    bool controls = true;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

/// Kept on the animated object by AnimatorPlayerSetControls while a state that gives the controls back plays:
/// after each animation step it checks that the state still plays, and gives the controls back when it does
/// not (or when the object goes away).
class AnimatorControlsGuard : public Component {
public:
    /// The animator whose state `stateHash` must give the controls back.
    void Hold(Animator& animator, int stateHash);
    /// The state was left in the ordinary way.
    void Release() { m_holding = false; }
    bool holding() const { return m_holding; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GiveBack();

    Ref<Animator> m_animator;
    int m_state = 0;
    bool m_holding = false;
};

} // namespace zorbel
