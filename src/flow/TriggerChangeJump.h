#pragma once

#include "core/DeathCause.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class PlayerJump;

/// A zone that retunes the rider's jump while the rider is inside (a ramp, a long flight). The rider's own
/// numbers come back when it leaves, and also when it dies, restarts or the zone goes while it is inside.
class TriggerChangeJump : public Component {
public:
    float maxSpeed = 0.0f;
    float chargeTime = 0.0f;
    float dischargeTime = 0.0f;
    float deAcceleration = 0.0f;

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Restore();
    void OnPlayerDied(DeathCause cause);

    Ref<PlayerJump> m_jump; // the rider inside, if any
};

} // namespace zorbel
