#pragma once

namespace zorbel {

/// A part of the rider that wants to hear every change of the brake input.
class IPlayerBrake {
public:
    virtual ~IPlayerBrake() = default;
    virtual void SetBrake(bool value) = 0;
};

} // namespace zorbel
