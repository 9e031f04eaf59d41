#include "controls/WheelieButton.h"

#include "controls/ControlServices.h"
#include "controls/ControlTarget.h"
#include "core/Game.h"
#include "core/Hermes.h"
#include "hud/UI/GamePoster.h"
#include "rider/Player.h"

namespace zorbel {

void WheelieButton::Update() {
    UI::GameButton::Update();
    Player* rider = ControlTarget::Rider();
    if (!rider || m_buttonIsPress) return;
    // Written on a change only: every write tells the engine, which plays an effect each time.
    const bool open = !rider->Wheelie();
    if (rider->Accelerate() != open) rider->SetAccelerate(open);
}

void WheelieButton::Press() {
    m_buttonIsPress = true;
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    if (rider->Wheelie()) {
        rider->SetAccelerate(true);
        return;
    }
    if (Game::Status() == GameStatus::CountDown) return;
    rider->SetAccelerate(false); // holding the button lifts the throttle
    if (rider->Special() || rider->Nitro() || rider->Brake()) return;
    if (m_pressAccelerate) {
        rider->SetWheelie(true);
        rider->SetAccelerate(true);
        Hermes::Broadcast(HermesEvent::OnWheele);
        UI::GamePoster::Show(UI::PosterType::Wheelie);
        ControlServices::Current().SendEvent("use_ingame_wheelie");
        m_pressAccelerate = false;
    }
    if (!rider->Wheelie()) {
        m_pressAccelerate = true;
        StopRoutine(m_window);
        m_window = StartRoutine(CloseWindow());
    }
}

void WheelieButton::Release() {
    m_buttonIsPress = false;
}

void WheelieButton::OnDisable() {
    UI::GameButton::OnDisable();
    m_buttonIsPress = false;
    m_pressAccelerate = false;
    // The open throttle is this button's doing too: it closes with the page.
    if (Player* rider = ControlTarget::Rider(); rider && rider->Accelerate()) rider->SetAccelerate(false);
}

Routine WheelieButton::CloseWindow() {
    co_await WaitForSeconds(DELAY_TIME);
    m_pressAccelerate = false;
}

} // namespace zorbel
