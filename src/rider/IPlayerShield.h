#pragma once

namespace zorbel {

/// A part of the rider that wants to hear every change of the shield input.
class IPlayerShield {
public:
    virtual ~IPlayerShield() = default;
    virtual void SetShield(bool value) = 0;
};

} // namespace zorbel
