/*
 * Pairs taps through one flag: a tap that finds it set lifts the wheelie, and CloseWindow clears
 * it after the delay. With 0.2 seconds, taps at 0 and 0.15 pair; taps at 0 and 0.25 do not.
 */
#include "controls/DoubleTapButton.h"

#include "controls/ControlServices.h"
#include "core/Hermes.h"
#include "hud/UI/GamePoster.h"
#include "rider/Player.h"

namespace zorbel {

void DoubleTapButton::Tap(Player& rider, bool throttleWithWheelie) {
    if (m_pressAccelerate) {
        rider.SetWheelie(true);
        if (throttleWithWheelie) rider.SetAccelerate(true);
        Hermes::Broadcast(HermesEvent::OnWheele);
        UI::GamePoster::Show(UI::PosterType::Wheelie);
        ControlServices::Current().SendEvent("use_ingame_wheelie");
        m_pressAccelerate = false;
    }
    if (!rider.Wheelie()) {
        m_pressAccelerate = true;
        // The earlier timer must stop, or it would close the new window too soon.
        StopRoutine(m_window);
        m_window = StartRoutine(CloseWindow());
    }
}

void DoubleTapButton::OnDisable() {
    UI::GameButton::OnDisable();
    m_pressAccelerate = false;
}

Routine DoubleTapButton::CloseWindow() {
    co_await WaitForSeconds(DELAY_TIME);
    m_pressAccelerate = false;
}

} // namespace zorbel
