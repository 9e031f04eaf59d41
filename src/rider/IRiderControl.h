#pragma once

namespace zorbel {

/// What the rider's moves and health need of the rider controller: a few of its input flags, the writes they
/// make back to those inputs, its speed and the mine wobble. The controller implements it on the rider's
/// object; a part that finds none reads live controls, released inputs and the engine's speed.
class IRiderControl {
public:
    virtual ~IRiderControl() = default;
    /// False while an animation has locked the rider.
    virtual bool ControlsEnable() const = 0;
    virtual bool Accelerate() const = 0;
    virtual bool Jump() const = 0;
    virtual bool Wheelie() const = 0;
    /// Writes the Jump input property, which tells every part of the rider that listens to it.
    virtual void SetJump(bool value) = 0;
    /// Writes the Wheelie input property, which tells every part of the rider that listens to it.
    virtual void SetWheelie(bool value) = 0;
    /// The rider's speed: the engine's plus the boost pad's.
    virtual float Speed() const = 0;
    /// Starts the wobble of a mine, after the shield has applied the mine's damage and speed loss.
    virtual void ApplyMine() = 0;
};

} // namespace zorbel
