/*
 * Rolls a displayed number towards a target: SetMoney fixes the rate, Update advances the value by
 * frame time and Show rewrites the text when its whole number changes.
 */
#include "scoring/results/MoneyTextUpdate.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

void MoneyTextUpdate::Awake() {
    m_text = GetComponent<AtlasText>();
}

void MoneyTextUpdate::Start() {
    StartRoutine(Demonstration());
}

Routine MoneyTextUpdate::Demonstration() {
    for (float amount : {1800.0f, 500.0f, 9000.0f, 0.0f}) {
        co_await WaitForSeconds(DEMO_PAUSE);
        SetMoney(amount);
    }
}

void MoneyTextUpdate::SetMoney(float value) {
    m_currentValue = m_value;
    // Per second, so a roll takes `duration` seconds at any frame rate.
    m_increment = duration > 0.0f ? (value - m_value) / duration : value - m_value;
    m_value = value;
    // With no change Update returns early, so the figure is drawn here.
    if (m_increment == 0.0f) Show();
}

void MoneyTextUpdate::Update() {
    if (m_increment == 0.0f) return;
    m_currentValue += m_increment * Time::deltaTime();
    // A drop from 1800 to 500 gives a rate of -1625 per second; after a short frame the value is
    // still above 500, so it snaps there.
    if (m_value <= m_currentValue || duration <= 0.0f) {
        m_currentValue = m_value;
        m_increment = 0.0f;
    }
    Show();
}

void MoneyTextUpdate::Show() {
    AtlasText* text = m_text.Get();
    if (!text) return;
    const std::string shown = std::to_string(static_cast<long long>(std::floor(m_currentValue)));
    if (text->text == shown) return;
    text->text = shown;
    text->RefreshText();
}

} // namespace zorbel
