/*
 * Polls the rider's wheelie and turns its magnitude into the bar's value and visibility.
 */
#include "hud/UI/Controls/WheelieBar.h"

namespace zorbel::UI::Controls {

void WheelieBar::Start() {
    // m_isActive starts true, so this first call gets past the early return and really hides both
    // images.
    Show(false);
}

void WheelieBar::Show(bool on) {
    if (on == m_isActive) return; // switched once each way
    m_isActive = on;
    if (Image* bar = image()) bar->SetEnabled(on);
    if (Image* empty = emptyBar.Get()) empty->SetEnabled(on);
}

void WheelieBar::Update() {
    const PlayerWilly* willy = m_willy.Get();
    const float magnitude = willy ? willy->Magnitude() : 0.0f;
    Show(magnitude != 0.0f);
    if (magnitude != 0.0f) SetValue(magnitude);
}

} // namespace zorbel::UI::Controls
