#pragma once

#include "ui/UI/GameButton.h"

namespace zorbel {

/// The throttle: held, the motorcycle accelerates; two taps less than DELAY_TIME apart lift a wheelie (not
/// during the countdown, nor while braking, on nitro or on the special).
class AccelerateButton : public UI::GameButton {
public:
    /// The double-tap window, seconds.
    static constexpr float DELAY_TIME = 0.2f;

    /// A first tap is inside the window.
    bool pressAccelerate() const { return m_pressAccelerate; }

    void Press() override;
    void Release() override;
    /// The window closes with the page: a tap before death does not pair with one after the resurrection.
    void OnDisable() override;

private:
    Routine CloseWindow();

    bool m_pressAccelerate = false;
    RoutineHandle m_window;
};

} // namespace zorbel
