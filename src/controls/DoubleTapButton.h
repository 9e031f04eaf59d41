#pragma once

#include "ui/UI/GameButton.h"

namespace zorbel {

class Player;

/// A hold button whose second tap within DELAY_TIME of the first lifts a wheelie: the throttle of the manual
/// layouts and the wheelie button of the automatic ones.
class DoubleTapButton : public UI::GameButton {
public:
    /// The double-tap window, seconds.
    static constexpr float DELAY_TIME = 0.2f;
    /// A first tap is inside the window.
    bool pressAccelerate() const { return m_pressAccelerate; }
    /// The window closes with the page: a tap before death does not pair with one after the resurrection.
    void OnDisable() override;

protected:
    /// A tap: the second of a pair lifts the wheelie (with the throttle open when `throttleWithWheelie`);
    /// a tap that lifts nothing opens the window for the next.
    void Tap(Player& rider, bool throttleWithWheelie);

private:
    Routine CloseWindow();
    bool m_pressAccelerate = false;
    RoutineHandle m_window;
};

} // namespace zorbel
