#pragma once

#include "engine/Component.h"

namespace zorbel {

/// A boost pad on the road: the extra speed it gives the rider who touches its trigger, and for how long.
class ItemBoost : public Component {
public:
    /// Extra forward speed, capped by the rider's maxBoostSpeed.
    float boostSpeed = 50.0f;
    /// Seconds the extra speed holds before it starts to fade.
    float duration = 3.0f;
};

} // namespace zorbel
