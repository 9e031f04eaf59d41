#pragma once

#include "controls/DoubleTapButton.h"

namespace zorbel {

/// The wheelie button of the layouts that accelerate by themselves: the throttle is open unless the button
/// is held; two taps less than DELAY_TIME apart lift a wheelie, held during it the throttle stays open, and
/// letting go closes it.
class WheelieButton : public DoubleTapButton {
public:
    bool buttonIsPress() const { return m_buttonIsPress; }

    void Update() override;
    void Press() override;
    void Release() override;
    void OnDisable() override;

private:
    bool m_buttonIsPress = false;
};

} // namespace zorbel
