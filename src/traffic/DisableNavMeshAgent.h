#pragma once

#include "engine/Component.h"

namespace zorbel {

/// A trigger volume where the rider leaves the navigation mesh: on entering, the rider stops being held on
/// the road (DisablePreventCollision) and its agent is switched off; on leaving, it is held again (the agent
/// comes back on by the rider's own rules).
class DisableNavMeshAgent : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace zorbel
