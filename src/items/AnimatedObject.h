#pragma once

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// Bobs and spins a pickup while it is in view, and tells its owner when it comes into or goes out of view.
/// It sits on the object that carries the pickup's renderer, whose visibility it hears.
///
/// "Switched off" is the component's own running flag, not the engine's enabled flag: a disabled component
/// would no longer hear that it came back into view.
class AnimatedObject : public Component {
public:
    /// Bob amplitude per axis.
    Vector3 translationAmount{0.0f, 7.0f, 0.0f};
    /// Bob angular frequency per axis, radians per second; an axis at 0 or less does not bob.
    Vector3 translationSpeed{0.0f, 5.0f, 0.0f};
    /// Spin per axis, degrees per second.
    Vector3 rotationSpeed{0.0f, 5.0f, 0.0f};
    /// True: neither reports visibility nor switches itself with it (always runs).
    bool disableCallbacks = false;
    /// False: does nothing each frame.
    bool updateEnable = true;

    /// Fired when the object comes into view.
    Event<> onVisible;
    /// Fired when the object goes out of view.
    Event<> onInvisible;

    /// Running: the bob and spin advance each frame.
    bool IsSwitchedOn() const { return m_switchedOn; }
    /// Starts or stops the bob and spin; starting takes the current local placement as the base.
    void SwitchOn(bool on);
    /// Seconds accumulated while running.
    float Time() const { return m_time; }

    AnimatedObject() = default;
    /// Copies the tunables; the copy's listeners are its own.
    AnimatedObject(const AnimatedObject& other);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    void TakeBase();

    float m_time = 0.0f;
    Vector3 m_position;
    Vector3 m_rotation;
    bool m_switchedOn = true;
};

} // namespace zorbel
