#include "controls/AccelerateButton.h"

#include "controls/ControlServices.h"
#include "controls/ControlTarget.h"
#include "core/Game.h"
#include "core/Hermes.h"
#include "hud/UI/GamePoster.h"
#include "rider/Player.h"

namespace zorbel {

void AccelerateButton::Press() {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    rider->SetAccelerate(true);
    if (Game::Status() == GameStatus::CountDown || rider->Special() || rider->Nitro() || rider->Brake())
        return;
    if (m_pressAccelerate) {
        rider->SetWheelie(true);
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

void AccelerateButton::Release() {
    if (Player* rider = ControlTarget::Rider()) rider->SetAccelerate(false);
}

void AccelerateButton::OnDisable() {
    UI::GameButton::OnDisable();
    m_pressAccelerate = false;
}

Routine AccelerateButton::CloseWindow() {
    co_await WaitForSeconds(DELAY_TIME);
    m_pressAccelerate = false;
}

} // namespace zorbel
