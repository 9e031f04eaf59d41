#pragma once

#include "controls/DoubleTapButton.h"

namespace zorbel {

/// The throttle: held, the motorcycle accelerates; two taps less than DELAY_TIME apart lift a wheelie (not
/// during the countdown, nor while braking, on nitro or on the special).
class AccelerateButton : public DoubleTapButton {
public:
    void Press() override;
    void Release() override;
};

} // namespace zorbel
