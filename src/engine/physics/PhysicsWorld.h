#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace zorbel {

class BulletWorld;
class Collider;
class Rigidbody;

/// The engine's physics system: owns the simulation, steps it after FixedUpdate, follows moved transforms in,
/// writes simulated ones out, and reports contacts to the components after each step.
///
/// Contacts are found by comparing each step's touching pairs with the previous step's: new pairs get Enter,
/// kept ones Stay, lost ones Exit, all dispatched after the step to every active and enabled component of
/// both objects (and of the body's object when the collider sits on a child). A pair is only reported when at
/// least one side has a Rigidbody, kinematic ones included. A collider that is disabled, or whose object
/// turns inactive, leaves the world at once and its pairs get Exit on the next step (sent only to components
/// that are still active). A destroyed collider's pairs end silently.
class PhysicsWorld : public EngineSystem {
public:
    /// Contact points further apart than this count as not touching.
    static constexpr float CONTACT_TOLERANCE = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;
    void ComponentDestroyed(Component& component) override;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    /// A body setting (kinematic, mass, gravity, constraints, drag) changed.
    void RigidbodyChanged(Rigidbody& body);

    Vector3 gravity() const { return m_gravity; }
    void SetGravity(const Vector3& gravity);

    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    /// Pushes moved transforms and pending changes into the simulation.
    void SyncTransforms();

    BulletWorld& backend() { return *m_backend; }

private:
    friend class BulletWorld;
    Vector3 m_gravity{0.0f, -9.81f, 0.0f}; // before the backend, which reads it when it is made
    std::unique_ptr<BulletWorld> m_backend;
};

} // namespace zorbel
