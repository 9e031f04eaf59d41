/*
 * Draws the time left of a running power. Fired notes the duration, Update counts it down, and the
 * power's own enabled state, not the countdown, decides whether the bar shows.
 */
#include "controls/PowerTimeButton.h"

#include "engine/Time.h"
#include "items/powers/BoostManager.h"
#include "items/powers/GodHandBoost.h"
#include "items/powers/NitroBoost.h"

namespace zorbel {

namespace {
// The duration of a power with a time bar, and whether it runs now.
const Boost* PowerOf(BoostType type, float& duration) {
    const BoostManager* manager = BoostManager::instance;
    duration = 0.0f;
    if (!manager) return nullptr;
    if (type == BoostType::GodHand && manager->godHand) {
        duration = manager->godHand->duration;
        return manager->godHand.Get();
    }
    if (type == BoostType::Nitro && manager->nitro) {
        duration = manager->nitro->duration;
        return manager->nitro.Get();
    }
    return nullptr;
}
} // namespace

void PowerTimeButton::ShowBar(bool on) {
    if (Image* image = bar.Get(); image && image->enabled() != on) image->SetEnabled(on);
}

void PowerTimeButton::Awake() {
    BoostButton::Awake();
    ShowBar(false);
}

void PowerTimeButton::Fired() {
    float duration = 0.0f;
    PowerOf(m_boostType, duration);
    // Keeping the duration from the moment of firing gives the whole run one scale. With no power
    // found both become 0.
    m_time = m_duration = duration;
}

void PowerTimeButton::Update() {
    BoostButton::Update();
    m_time -= Time::deltaTime();
    float duration = 0.0f;
    const Boost* power = PowerOf(m_boostType, duration);
    const bool running = power && power->enabled();
    ShowBar(running);
    if (Image* image = bar.Get()) {
        // 6 seconds left of 8 fills 0.75. An idle power or a zero duration gives a full bar,
        // without dividing by zero.
        const float fill = running && m_duration > 0.0f ? m_time / m_duration : 1.0f;
        if (image->fillAmount() != fill) image->SetFillAmount(fill);
    }
}

} // namespace zorbel
