#pragma once

namespace zorbel {

/// A part of the rider that wants to hear every change of the jump input.
class IPlayerJump {
public:
    virtual ~IPlayerJump() = default;
    virtual void SetJump(bool value) = 0;
};

} // namespace zorbel
