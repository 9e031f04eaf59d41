#pragma once

#include <array>

#include "engine/math/Vector3.h"

namespace zorbel {

/// One key frame of the menu buttons' click bounce: the scale to head for, the time since the click at which
/// the next frame takes over, and how fast the scale approaches this one.
struct ClickKeyFrame {
    Vector3 scale;
    float time = 0.0f;
    float damp = 0.0f;

    /// The bounce every menu button plays: grow, shrink (the action fires here), settle.
    static const std::array<ClickKeyFrame, 4>& Sequence() {
        static const std::array<ClickKeyFrame, 4> frames = {{
            {Vector3(1.0f, 1.0f, 1.0f), 0.0f, 3.0f},
            {Vector3(1.5f, 1.5f, 1.5f), 0.05f, 30.0f},
            {Vector3(0.6f, 0.6f, 0.6f), 0.15f, 10.0f},
            {Vector3(1.0f, 1.0f, 1.0f), 0.2f, 15.0f},
        }};
        return frames;
    }
};

} // namespace zorbel
