#pragma once

#include "engine/math/Vector2.h"

namespace zorbel {

/// Where a finger is in its life: Began and Ended/Canceled are each reported for exactly one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen as seen this frame. Positions are pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;      ///< Small number, stable while the finger is down, reused after it lifts.
    Vector2 position;      ///< Where the finger is now.
    Vector2 deltaPosition; ///< How far it moved since the previous frame.
    TouchPhase phase = TouchPhase::Began;
};

} // namespace zorbel
