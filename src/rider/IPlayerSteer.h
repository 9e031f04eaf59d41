#pragma once

namespace zorbel {

/// A part of the rider that wants to hear every change of the steering input.
class IPlayerSteer {
public:
    virtual ~IPlayerSteer() = default;
    virtual void SetSteer(float value) = 0;
};

} // namespace zorbel
