/*
 * Eases the needle towards the angle the engine's pitch calls for, then reads the eased turn back
 * for m_angle and the arc. The arc therefore moves with the needle, not ahead of it.
 */
#include "hud/UI/Controls/RmpArrow.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace zorbel::UI::Controls {

void RmpArrow::Update() {
    const PlayerEngine* engine = m_engine.Get();
    if (!engine) return;
    // With a pitch range of 1 to 2, a reading of 1.5 gives t = 0.5 and a target of 52.5 degrees.
    const float t = Mathf::InverseLerp(engine->TorqueMinPitch, engine->TorqueMaxPitch, m_pitch.Read());
    const Quaternion target = Quaternion::AngleAxis(maxAngle * (1.0f - t), Vector3::forward);
    Transform* needle = transform();
    const Quaternion now = Quaternion::Lerp(needle->localRotation(), target, damp * Time::deltaTime());
    needle->SetLocalRotation(now);
    float degrees = 0.0f;
    Vector3 axis;
    now.ToAngleAxis(degrees, axis);
    // The sign of the turn sits in the axis, so a turn about negative z is stored as a negative
    // angle.
    m_angle = axis.z < 0.0f ? -degrees : degrees;
    if (Image* image = arc.Get()) {
        // The test keeps a zero maxAngle out of the division, and the clamp keeps the fill between
        // 0 and arcSpan.
        const float revs = maxAngle > 0.0f ? Mathf::Clamp01(1.0f - m_angle / maxAngle) : 0.0f;
        // Steps of a 256th: the needle settles towards its target forever, the picture need not follow.
        const float fill = std::round(revs * arcSpan * 256.0f) / 256.0f;
        if (image->fillAmount() != fill) image->SetFillAmount(fill);
    }
}

} // namespace zorbel::UI::Controls
