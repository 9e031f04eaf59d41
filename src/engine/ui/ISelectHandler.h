#pragma once

namespace zorbel {

/// A component that wants to know when its object takes the keyboard-and-pad focus.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

} // namespace zorbel
