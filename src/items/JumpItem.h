#pragma once

#include "items/GameItem.h"

namespace zorbel {

/// A jump pickup: the rider touching it plays PickJump and JumpPickUp carries `value` to the gauge.
/// It takes itself: it is destroyed on the touch.
class JumpItem : public GameItem {
public:
    /// The charge it gives.
    float value = 0.1f;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
