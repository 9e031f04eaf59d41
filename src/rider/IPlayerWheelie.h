#pragma once

namespace zorbel {

/// A part of the rider that wants to hear every change of the wheelie input.
class IPlayerWheelie {
public:
    virtual ~IPlayerWheelie() = default;
    virtual void SetWheelie(bool value) = 0;
};

} // namespace zorbel
