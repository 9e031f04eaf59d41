#include "controls/WheelieButton.h"

#include "controls/ControlTarget.h"
#include "core/Game.h"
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
    Tap(*rider, true);
}

void WheelieButton::Release() {
    m_buttonIsPress = false;
}

void WheelieButton::OnDisable() {
    DoubleTapButton::OnDisable();
    m_buttonIsPress = false;
    // The open throttle is this button's doing too: it closes with the page.
    if (Player* rider = ControlTarget::Rider(); rider && rider->Accelerate()) rider->SetAccelerate(false);
}

} // namespace zorbel
