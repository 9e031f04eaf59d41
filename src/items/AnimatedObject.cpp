/*
 * Bobs an object on a sine around a base position and spins it at a steady rate while it is
 * switched on. Visibility events drive the switch unless disableCallbacks is set, in which case
 * Awake turns it on and OnEnable takes the base.
 */
#include "items/AnimatedObject.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace zorbel {

// The copy takes the settings but not the running time, the base pose or the event listeners.
AnimatedObject::AnimatedObject(const AnimatedObject& other)
    : Component(other), translationAmount(other.translationAmount), translationSpeed(other.translationSpeed),
      rotationSpeed(other.rotationSpeed), disableCallbacks(other.disableCallbacks),
      updateEnable(other.updateEnable) {}

void AnimatedObject::Awake() {
    // It waits to come into view before it runs, unless it never hears of the view.
    m_switchedOn = disableCallbacks;
}

void AnimatedObject::OnEnable() {
    if (m_switchedOn) TakeBase();
}

void AnimatedObject::SwitchOn(bool on) {
    if (on && !m_switchedOn) TakeBase();
    m_switchedOn = on;
}

void AnimatedObject::TakeBase() {
    m_position = transform()->localPosition();
    m_rotation = transform()->localEulerAngles();
}

void AnimatedObject::Update() {
    if (!updateEnable || !m_switchedOn) return;
    m_time += Time::deltaTime();
    auto bob = [this](float speed) { return speed > 0.0f ? std::sin(m_time * speed) : 0.0f; };
    // The swing is added to the base, not to the last position, so steps don't pile up. Speed 2
    // and amount 0.5 give an offset of about 0.5 at 0.785 seconds.
    const Vector3 value(bob(translationSpeed.x), bob(translationSpeed.y), bob(translationSpeed.z));
    if (value.x + value.y + value.z != 0.0f)
        transform()->SetLocalPosition(m_position + Vector3::Scale(value, translationAmount));
    if (rotationSpeed.x + rotationSpeed.y + rotationSpeed.z != 0.0f) {
        m_rotation += rotationSpeed * Time::deltaTime();
        transform()->SetLocalEulerAngles(m_rotation);
    }
}

void AnimatedObject::OnBecameInvisible() {
    if (disableCallbacks) return;
    SwitchOn(false);
    onInvisible.Invoke();
}

void AnimatedObject::OnBecameVisible() {
    if (disableCallbacks) return;
    onVisible.Invoke();
    // This comes after the event, so if a listener moves the object, that place becomes the base.
    SwitchOn(true);
}

} // namespace zorbel
