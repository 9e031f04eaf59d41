#pragma once

namespace zorbel {

/// A part of the rider that wants to hear every change of the accelerate input.
class IPlayerAccelerate {
public:
    virtual ~IPlayerAccelerate() = default;
    virtual void SetAccelerate(bool value) = 0;
};

} // namespace zorbel
