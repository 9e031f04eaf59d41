/*
 * Turns the direct children of its transform and raises the holding point on one clock, which each
 * enable restarts from the rest position recorded in Awake, so a reused saucer lifts from the same
 * place.
 */
#include "items/powers/UFO.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace zorbel {

void UFO::Awake() {
    if (const Transform* held = reference.Get()) m_referenceStart = held->localPosition();
}

void UFO::OnEnable() {
    m_time = 0.0f;
    if (Transform* held = reference.Get()) held->SetLocalPosition(m_referenceStart);
}

void UFO::Update() {
    m_time += Time::deltaTime();
    // The saucer's body spins; the holding point does not, so the model rises without whirling.
    for (Transform* child : transform()->children()) {
        if (child == reference.Get()) continue;
        child->SetLocalRotation(Quaternion::Euler(0.0f, Mathf::Repeat(m_time * spin, 360.0f), 0.0f));
    }
    if (Transform* held = reference.Get()) {
        // With liftSeconds 2 and liftHeight 3, one second gives t = 0.5 and a rise of 1.5; zero
        // seconds means full height at once, not a division by zero.
        const float t = liftSeconds > 0.0f ? Mathf::Clamp01(m_time / liftSeconds) : 1.0f;
        held->SetLocalPosition(m_referenceStart + Vector3::up * (liftHeight * t));
    }
}

} // namespace zorbel
