#pragma once

namespace zorbel {

/// What the speed model reads of the rider's controls each frame: whether the controls are live at all, and
/// the input flags. The rider controller implements it on the rider's object.
class IPlayerEngineInput {
public:
    virtual ~IPlayerEngineInput() = default;
    /// False while an animation has locked the rider; nothing of the engine moves then.
    virtual bool ControlsEnable() const = 0;
    virtual bool Accelerate() const = 0;
    virtual bool Brake() const = 0;
    virtual bool Nitro() const = 0;
    /// The nitro power is running.
    virtual bool NitroBoost() const = 0;
    virtual bool Wheelie() const = 0;
};

} // namespace zorbel
