#pragma once

namespace zorbel {

/// What the wheelie and the boost pad ask of the rider's animation (PlayerAnimator).
class IRiderAnimation {
public:
    virtual ~IRiderAnimation() = default;
    /// A wheelie came down normally.
    virtual void WillyEnd() = 0;
    /// A wheelie tipped over.
    virtual void WillyFall() = 0;
    /// Whether a boost pad is pushing the rider (the animation leans into it).
    virtual void SetBoostOn(bool on) = 0;
};

} // namespace zorbel
