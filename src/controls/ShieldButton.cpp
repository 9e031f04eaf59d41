/*
 * Spends stocked shields and shows what is left. The pickup event raises the stock, Press takes
 * one and starts the rider's shield, and Update redraws from the two race values. The rider's
 * ShieldActive flag decides whether a shield is up; the timer only sets the bar's fill.
 */
#include "controls/ShieldButton.h"

#include <algorithm>
#include <string>

#include "controls/ControlServices.h"
#include "controls/ControlTarget.h"
#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/Time.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"

namespace zorbel {

namespace {
void ShowGraphic(Graphic* graphic, bool on) {
    if (graphic && graphic->enabled() != on) graphic->SetEnabled(on);
}
} // namespace

void ShieldButton::ResetShield() {
    s_count = 0;
    s_shieldTime = 0.0f;
}

void ShieldButton::ShieldPickUp() {
    // A pickup on a full stock is lost: at 2 the count stays 2.
    s_count = std::min(s_count + 1, MAX_STOCK);
}

void ShieldButton::Awake() {
    UI::GameButton::Awake();
    Keep(Hermes::Subscribe(HermesEvent::ShieldPickUp,
                           Hermes::Callback::From<&ShieldButton::ShieldPickUp>(this)));
    SetInteractable(false);
    ShowButton(false);
    ShowBar(false);
}

void ShieldButton::ShowButton(bool on) {
    // Spares the walk through the children on frames with no change. The flag starts true, so the
    // first hide in Awake does get through.
    if (on == m_buttonShown) return;
    m_buttonShown = on;
    ShowGraphic(buttonImage.Get(), on);
    ShowGraphic(counter.Get(), on);
    ShowGraphic(counterBackground.Get(), on);
    // Its icon and key go with it.
    for (Graphic* graphic : gameObject()->GetComponentsInChildren<Graphic>(true))
        ShowGraphic(graphic, on);
}

void ShieldButton::ShowBar(bool on) {
    ShowGraphic(bar.Get(), on);
    ShowGraphic(emptyBar.Get(), on);
}

void ShieldButton::Update() {
    UI::GameButton::Update();
    if (!Game::isPlaying()) return;
    s_shieldTime = s_shieldTime - Time::deltaTime();
    const PlayerShield* shield = Player::instance ? Player::instance->GetPlayerShield() : nullptr;
    const bool active = shield && shield->ShieldActive;
    ShowBar(active);
    if (Image* fill = bar.Get()) {
        // The timer runs on below zero, so the fill is held at 0; 4.5 seconds left of 9 gives 0.5.
        const float level = std::max(s_shieldTime / SHIELD_TIME, 0.0f);
        if (fill->fillAmount() != level) fill->SetFillAmount(level);
    }
    // An active shield keeps the button visible after the last one in stock is spent.
    const bool available = active || s_count > 0;
    if (interactable() != available) SetInteractable(available);
    ShowButton(available);
    // m_count starts at -1, so the first pass writes the text even for 0.
    if (const int count = s_count; count != m_count) {
        m_count = count;
        if (AtlasText* text = counter.Get()) {
            text->text = std::to_string(count);
            text->RefreshText();
        }
    }
}

void ShieldButton::Press() {
    Player* rider = ControlTarget::Rider();
    PlayerShield* shield = rider ? rider->GetPlayerShield() : nullptr;
    // Each refusal comes before the stock is touched, so a press that starts nothing costs no
    // shield.
    if (!shield || s_count <= 0 || shield->ShieldActive) return;
    s_count = std::max(s_count - 1, 0);
    s_shieldTime = SHIELD_TIME;
    ControlServices::Current().SendEvent("use_ingame_shield");
    shield->ActiveShield();
}

} // namespace zorbel
