#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

namespace zorbel {

/// The last ten seconds' countdown page ("Count Down 10"): its animation runs while the race does and holds
/// still otherwise (pause, death); ten seconds after it starts it switches itself off.
class CountDownTime : public Component {
public:
    static constexpr float DURATION = 10.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine SwitchOff();

    Ref<Animator> m_animator;
};

} // namespace zorbel
