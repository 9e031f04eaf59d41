#pragma once

namespace zorbel {

/// A component that acts when it has the focus and the player presses Enter or a pad's A: a button does
/// what a click on it does.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

} // namespace zorbel
