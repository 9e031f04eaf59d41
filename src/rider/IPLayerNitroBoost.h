#pragma once

namespace zorbel {

/// A part of the rider that wants to hear every change of the nitro power input.
class IPLayerNitroBoost {
public:
    virtual ~IPLayerNitroBoost() = default;
    virtual void SetNitroBoost(bool value) = 0;
};

} // namespace zorbel
