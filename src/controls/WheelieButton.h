#pragma once

#include "ui/UI/GameButton.h"

namespace zorbel {

/// The wheelie button of the layouts that accelerate by themselves: the throttle is open unless the button
/// is held; two taps less than DELAY_TIME apart lift a wheelie, held during it the throttle stays open, and
/// letting go closes it.
class WheelieButton : public UI::GameButton {
public:
    static constexpr float DELAY_TIME = 0.2f;

    bool pressAccelerate() const { return m_pressAccelerate; }
    bool buttonIsPress() const { return m_buttonIsPress; }

    void Update() override;
    void Press() override;
    void Release() override;
    void OnDisable() override;

private:
    Routine CloseWindow();

    bool m_pressAccelerate = false;
    bool m_buttonIsPress = false;
    RoutineHandle m_window;
};

} // namespace zorbel
