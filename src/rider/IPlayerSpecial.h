#pragma once

namespace zorbel {

/// A part of the rider that wants to hear every change of the special input.
class IPlayerSpecial {
public:
    virtual ~IPlayerSpecial() = default;
    virtual void SetSpecial(bool value) = 0;
};

} // namespace zorbel
