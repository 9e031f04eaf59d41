#pragma once

#include "engine/Component.h"

namespace zorbel {

/// A zone that disarms the kill zones while the rider is inside it (a bridge over a drop). Leaving it arms
/// them again, even when the rider is still inside another such zone.
class DisableKillZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace zorbel
