#pragma once

#include <string_view>

namespace zorbel {

/// What a layer is playing: which state, how far in (1 = one pass of its clip), how long a pass is.
struct AnimatorStateInfo {
    int shortNameHash = 0;       // hash of the state's name
    int fullPathHash = 0;        // hash of "Base Layer.<name>"
    float normalizedTime = 0.0f; // keeps growing past 1: the integer part counts finished passes
    float length = 0.0f;         // seconds of one pass (the clip's length; 1 for a state without a clip)
    float speed = 1.0f;          // the state's speed times its multiplier parameter
    bool loop = false;

    /// True when `name` is the state's name or its full path.
    bool IsName(std::string_view name) const;
};

} // namespace zorbel
