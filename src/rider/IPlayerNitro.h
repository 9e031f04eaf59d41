#pragma once

namespace zorbel {

/// A part of the rider that wants to hear every change of the nitro input.
class IPlayerNitro {
public:
    virtual ~IPlayerNitro() = default;
    virtual void SetNitro(bool value) = 0;
};

} // namespace zorbel
