#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace zorbel {

struct BodyProxy;

/// How AddForce and AddTorque read their argument.
enum class ForceMode {
    Force,         // continuous, uses the mass (newtons)
    Acceleration,  // continuous, ignores the mass
    Impulse,       // instant, uses the mass
    VelocityChange // instant, ignores the mass
};

/// Axes a body may not move along or turn about; combine with |.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
/// True when every axis of `flags` is frozen in `set`.
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) ==
           static_cast<std::uint32_t>(flags);
}

/// Puts an object under the physics simulation. A dynamic body is moved by forces and contacts and writes
/// its pose into the transform after each step; a kinematic one follows its transform (or MovePosition) and
/// only pushes others. The colliders on the object and its children (down to the next Rigidbody) are its
/// shape, placed where they were relative to the body when they joined it; the body collides as its own
/// object's layer.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    /// Copies the tunables only (for instantiating templates).
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);
    /// False: the body takes part in no contacts at all (it still moves).
    bool detectCollisions() const { return m_detectCollisions; }
    void SetDetectCollisions(bool detect) { m_detectCollisions = detect; }
    float mass() const { return m_mass; }
    /// Mass in kilograms; values below 1e-4 are raised to it.
    void SetMass(float mass);
    /// Linear damping per second (0 none); velocity shrinks by 1 / (1 + drag * dt) each step.
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    /// The body's pose in the simulation (the transform's, for a body not in the world).
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A push away from `origin` that falls off linearly to nothing at `radius` (no fall-off when radius is 0
    /// or less). `upwardsModifier` lowers the apparent origin by that much, so the push also lifts.
    void AddExplosionForce(float force, const Vector3& origin, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// Moves a kinematic body to this pose in the next step (contacts see it travel there); teleports a
    /// dynamic one.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class BulletWorld;

    bool m_isKinematic = false;
    bool m_useGravity = true;
    bool m_detectCollisions = true;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    // Held here while the body is out of the world, handed to it when it joins.
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    BodyProxy* m_proxy = nullptr;
};

} // namespace zorbel
