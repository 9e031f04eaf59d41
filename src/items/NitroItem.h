#pragma once

#include "items/GameItem.h"

namespace zorbel {

/// A nitro can: the rider touching it plays PickNitro and NitroPickUp carries `value` to the gauge.
/// It takes itself: it is destroyed on the touch.
class NitroItem : public GameItem {
public:
    /// The charge it gives.
    float value = 0.1f;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
