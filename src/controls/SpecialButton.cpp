/*
 * Holds the special on during a press and times its end from the release. Release starts
 * UpdateSpecial, which waits and then switches the special off. One routine handle is shared, so
 * Press, Release and OnDisable cancel a pending end before going on.
 */
#include "controls/SpecialButton.h"

#include <algorithm>

#include "controls/ControlServices.h"
#include "controls/ControlTarget.h"
#include "engine/Time.h"
#include "rider/Player.h"
#include "rider/PlayerWilly.h"

namespace zorbel {

void SpecialButton::ShowBar(bool on) {
    if (Image* image = bar.Get(); image && image->enabled() != on) image->SetEnabled(on);
}

void SpecialButton::Awake() {
    UI::GameButton::Awake();
    ShowBar(false);
}

void SpecialButton::Press() {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    ShowBar(true);
    ControlServices::Current().SendEvent("use_ingame_special");
    if (PlayerWilly* willy = rider->GetPlayerWheelie()) willy->End();
    rider->SetSpecial(true);
    m_isBarActive = false;
    // Without this, pressing again 2 seconds into a 5 second countdown would lose the special 3
    // seconds later, even while held.
    StopRoutine(m_routine);
}

void SpecialButton::Release() {
    StopRoutine(m_routine);
    if (!isActiveAndEnabled() || !ControlTarget::Rider()) return;
    m_routine = StartRoutine(UpdateSpecial());
}

Routine SpecialButton::UpdateSpecial() {
    m_isBarActive = true;
    m_time = duration;
    co_await WaitForSeconds(duration);
    m_isBarActive = false;
    if (Player* rider = ControlTarget::Rider()) rider->SetSpecial(false);
    ShowBar(false);
}

void SpecialButton::Update() {
    UI::GameButton::Update();
    m_time -= Time::unscaledDeltaTime();
    if (Image* image = bar.Get()) {
        // Full while held, as the bar only becomes active on release; then 2 seconds left of 5
        // gives 0.4.
        const float fill = m_isBarActive && duration > 0.0f ? std::max(m_time / duration, 0.0f) : 1.0f;
        if (image->fillAmount() != fill) image->SetFillAmount(fill);
    }
}

void SpecialButton::OnDisable() {
    UI::GameButton::OnDisable();
    StopRoutine(m_routine);
    m_isBarActive = false;
    ShowBar(false);
    // The stopped routine can no longer switch the special off, so it is done here.
    if (Player* rider = ControlTarget::Rider(); rider && rider->Special()) rider->SetSpecial(false);
}

} // namespace zorbel
