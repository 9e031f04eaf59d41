#pragma once

#include "engine/Component.h"

namespace zorbel {

/// The lip of a jump ramp: a trigger across the road that launches a rider on the ground into the air (it
/// raises the rider's Jump input; the ramp's own jump zone sets how high).
class JumpRamp : public Component {
public:
    /// Riders launched from this lip so far.
    int launches() const { return m_launches; }

    void OnTriggerEnter(Collider& other) override;

private:
    int m_launches = 0;
};

} // namespace zorbel
