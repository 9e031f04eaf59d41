#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

namespace zorbel {

/// A flourish on the level map that plays once each time something passes through its trigger (the camera
/// rig on its way): its animator waits switched off with "finish" set; an entry restarts it and clears
/// "finish", and the animation's last state (StopAnimatorFoExitState) switches it off and sets it again.
class LevelSelectorTrigger : public Component {
public:
    static int FINISH_ID() { return Animator::StringToHash("finish"); }

    Ref<Animator> animator;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
