#pragma once

namespace zorbel {

/// A component that wants to know when its object loses the keyboard-and-pad focus.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

} // namespace zorbel
