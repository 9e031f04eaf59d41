/*
 * Counts down while the effect emits and picks the colour element for the time left; SetDuration
 * refills the countdown but does not switch emitting on.
 */
#include "rider/ShieldParticle.h"

#include "core/Game.h"
#include "engine/Time.h"

namespace zorbel {

namespace {
const std::vector<Color> NO_GRADIENT;
} // namespace

void ShieldParticle::SetDuration(float seconds) {
    m_duration = seconds;
    m_timeLeft = seconds;
}

const std::vector<Color>& ShieldParticle::ColorOverLifetime() const {
    // Checked on each read because elements is public and may shrink after Update chose an index.
    if (m_element < 0 || static_cast<std::size_t>(m_element) >= elements.size()) return NO_GRADIENT;
    return elements[static_cast<std::size_t>(m_element)].gradient;
}

void ShieldParticle::Update() {
    if (!Game::isPlaying() || !emitting) return;
    m_timeLeft -= Time::deltaTime();
    if (m_timeLeft < 0.0f) {
        emitting = false;
        return;
    }
    if (elements.empty()) return;
    m_element = 0; // no stretch holds the time left: the first one's colours
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const float lo = elements[i].min * m_duration;
        const float hi = elements[i].max * m_duration;
        // With a duration of 10, a stretch of 0.5 to 1 matches 5.1 but not exactly 5.
        if (lo < m_timeLeft && m_timeLeft < hi) {
            m_element = static_cast<int>(i);
            break;
        }
    }
}

} // namespace zorbel
