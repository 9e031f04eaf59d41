/*
 * Drives the needle, its arc, the odometer and the speed figure from the rider. Start writes both
 * figures once, and Update then rewrites a text only when its whole number changes. Distance is
 * added only while the game is playing, but the needle and the speed follow the rider whenever
 * there is one.
 */
#include "hud/RPMArrowUI.h"

#include <cmath>
#include <string>

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "hud/HudDisplay.h"
#include "hud/HudServices.h"
#include "hud/Odometer.h"
#include "rider/Player.h"

namespace zorbel {

namespace {
void Write(AtlasText* text, int value) {
    if (!text) return;
    text->text = std::to_string(value);
    text->RefreshText();
}
} // namespace

// The fraction is dropped before scaling, so 20.0 and 20.9 both read 30.
int RPMArrowUI::ShownSpeed(float riderSpeed) {
    const int whole = static_cast<int>(riderSpeed);
    return static_cast<int>(std::lround(static_cast<float>(whole) * HudDisplay::SPEED_FACTOR));
}

void RPMArrowUI::Awake() {
    if (Image* needle = rmpArrow.Get()) m_needle = needle->transform();
}

void RPMArrowUI::Start() {
    // Taken over without raising the distance event, so kilometres already on the record do not
    // count as a new step.
    m_currentODO = static_cast<int>(Odometer::Km());
    Write(odometer.Get(), m_currentODO);
    m_speed = Player::instance ? static_cast<int>(Player::instance->Speed()) : 0;
    WriteSpeed();
}

void RPMArrowUI::WriteSpeed() {
    Write(speed.Get(), static_cast<int>(std::lround(static_cast<float>(m_speed) * HudDisplay::SPEED_FACTOR)));
}

void RPMArrowUI::Update() {
    const Player* rider = Player::instance;
    if (!rider) return;
    const float dt = Time::deltaTime();
    if (Transform* needle = m_needle.Get()) {
        // A reading of 1 gives no turn and a reading of 0 the full one; 0.3 gives 105 * 0.7 = 73.5
        // degrees with the default angle.
        const float angle = rmpArrowMaxAngle * (1.0f - m_pitch.Read());
        // Each frame covers a share of the remaining turn: 20 * 0.02 s = 0.4 of it.
        needle->SetLocalRotation(Quaternion::Lerp(
            needle->localRotation(), Quaternion::AngleAxis(angle, Vector3::forward), rmpArrowDamp * dt));
        if (Image* image = arc.Get(); image && rmpArrowMaxAngle > 0.0f) {
            // The arc is worked out from the target angle, so it runs ahead of the damped needle.
            const float revs = Mathf::Clamp01(1.0f - angle / rmpArrowMaxAngle);
            // Rounding to 256ths spares the image tiny changes: revs of 0.3 give 0.3 * 0.75 * 256
            // = 57.6, so 58/256.
            const float fill = std::round(revs * arcSpan * 256.0f) / 256.0f;
            if (image->fillAmount() != fill) image->SetFillAmount(fill);
        }
    }
    if (Game::isPlaying()) {
        const int km = static_cast<int>(Odometer::Advance(rider->Speed(), dt));
        if (km != m_currentODO) {
            m_currentODO = km;
            Write(odometer.Get(), km);
            HudServices::Current().IncrementDistanceEvent();
        }
    }
    const int whole = static_cast<int>(rider->Speed());
    if (whole != m_speed) {
        m_speed = whole;
        WriteSpeed();
    }
}

} // namespace zorbel
