#pragma once

#include "engine/Component.h"

namespace zorbel {

/// A drop off the road: the rider entering it is announced with KillZoneEntered (an airborne rider dies
/// unless the kill zones are disarmed). Anything else entering is ignored.
class KillZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
