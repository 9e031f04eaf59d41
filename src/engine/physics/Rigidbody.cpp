/*
 * Carries a body's settings, velocities, forces and moves over to its Bullet counterpart, which is
 * reached through m_proxy. While that pointer is null, velocities are kept in the component, the
 * pose is read from the transform, and forces and torques are dropped. The setters defined here
 * store the new value first and then tell the PhysicsWorld, so the world finds it already in
 * place. Kinematic bodies refuse velocities and forces; they travel through MovePosition and
 * MoveRotation, which leave a target in the proxy for the simulation.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace zorbel {

namespace {
// Bullet treats a mass of zero as a static, immovable body, so the mass is kept above it.
constexpr float MIN_MASS = 1e-4f;

// Gives null when there is no engine or no physics system, so that disabling a body or changing a
// setting does nothing then instead of failing.
PhysicsWorld* WorldIfAny() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<PhysicsWorld>() : nullptr;
}

// Multiplies axis by axis, so (3, 4, 5) with factor (1, 0, 1) gives (3, 0, 5). Needed wherever a
// velocity is written directly: Bullet applies a body's factors to forces and impulses, but not in
// its velocity setters.
btVector3 Masked(const btVector3& v, const btVector3& factor) {
    return v * factor;
}
} // namespace

// The velocities and m_proxy keep their defaults, so a copy never points at the simulated body of
// its source.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), m_isKinematic(other.m_isKinematic), m_useGravity(other.m_useGravity),
      m_detectCollisions(other.m_detectCollisions), m_mass(other.m_mass), m_drag(other.m_drag),
      m_angularDrag(other.m_angularDrag), m_constraints(other.m_constraints) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    Engine::Current().GetSystem<PhysicsWorld>().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = WorldIfAny()) world->RemoveRigidbody(*this);
}

namespace {
void Changed(Rigidbody& body) {
    if (PhysicsWorld* world = WorldIfAny()) world->RigidbodyChanged(body);
}
} // namespace

// The pose is refreshed before Changed runs, so the world handles the switch with the body already
// at its transform. Setting the same value again returns early and keeps any pending move.
void Rigidbody::SetIsKinematic(bool kinematic) {
    if (m_isKinematic == kinematic) return;
    m_isKinematic = kinematic;
    if (m_proxy) {
        // The simulation takes over from wherever the game last put the object.
        m_proxy->syncedPosition = transform()->position();
        m_proxy->syncedRotation = transform()->rotation();
        btTransform pose = PoseOf(*transform());
        m_proxy->body->setWorldTransform(pose);
        // Bullet works out a kinematic body's velocity from the change between this pose and the
        // world transform; leaving the old one here would show up as a sudden speed.
        m_proxy->body->setInterpolationWorldTransform(pose);
        m_proxy->motion.setWorldTransform(pose);
        // A move requested before the switch must not be carried out after it.
        m_proxy->hasMovePosition = m_proxy->hasMoveRotation = false;
    }
    Changed(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (m_useGravity == use) return;
    m_useGravity = use;
    Changed(*this);
}

void Rigidbody::SetMass(float mass) {
    m_mass = std::max(mass, MIN_MASS);
    Changed(*this);
}

void Rigidbody::SetDrag(float drag) {
    m_drag = std::max(drag, 0.0f);
    Changed(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    m_angularDrag = std::max(drag, 0.0f);
    Changed(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    m_constraints = constraints;
    Changed(*this);
}

Vector3 Rigidbody::velocity() const {
    return m_proxy ? FromBt(m_proxy->body->getLinearVelocity()) : m_velocity;
}

// Without a proxy the value is kept as given, with no masking. With one, m_velocity is left alone
// and the getter reads the Bullet body instead.
void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!m_proxy) {
        m_velocity = velocity;
        return;
    }
    if (m_isKinematic) return; // a kinematic body's velocity comes from its moves
    m_proxy->body->setLinearVelocity(Masked(ToBt(velocity), m_proxy->body->getLinearFactor()));
    // Bullet's velocity setters do not wake a sleeping body, so it is activated explicitly.
    m_proxy->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return m_proxy ? FromBt(m_proxy->body->getAngularVelocity()) : m_angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!m_proxy) {
        m_angularVelocity = velocity;
        return;
    }
    if (m_isKinematic) return;
    m_proxy->body->setAngularVelocity(Masked(ToBt(velocity), m_proxy->body->getAngularFactor()));
    m_proxy->body->activate(true);
}

Vector3 Rigidbody::position() const {
    return m_proxy ? FromBt(m_proxy->body->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return m_proxy ? FromBt(m_proxy->body->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!m_proxy || m_isKinematic) return;
    btRigidBody& body = *m_proxy->body;
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        body.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides the force by the mass again, which cancels it out: an acceleration of 3
        // on a mass of 2 becomes a force of 6 and still accelerates by 3.
        body.applyCentralForce(f * m_mass);
        break;
    case ForceMode::Impulse:
        body.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        // Added straight to the velocity, so the mass plays no part and the change is visible
        // through velocity() at once.
        body.setLinearVelocity(body.getLinearVelocity() + Masked(f, body.getLinearFactor()));
        break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!m_proxy || m_isKinematic) return;
    btRigidBody& body = *m_proxy->body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force:
        body.applyTorque(t);
        break;
    case ForceMode::Acceleration:
        // Spread over the coming step, as a continuous angular acceleration would be.
        body.setAngularVelocity(body.getAngularVelocity() +
                                Masked(t * TimeState::FIXED_DELTA_TIME, body.getAngularFactor()));
        break;
    case ForceMode::Impulse:
        body.applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        body.setAngularVelocity(body.getAngularVelocity() + Masked(t, body.getAngularFactor()));
        break;
    }
    body.activate(true);
}

// Strength comes from the distance to the real origin, direction from the lowered one. With force
// 10, radius 4 and a body 1 away, the scale is 1 - 1/4 = 0.75 and the push 7.5. Beyond the radius
// the body is not even woken.
void Rigidbody::AddExplosionForce(float force, const Vector3& origin, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!m_proxy || m_isKinematic) return;
    const Vector3 at = position();
    const float distance = Vector3::Distance(at, origin);
    float scale = 1.0f;
    if (radius > 0.0f) {
        if (distance > radius) return;
        scale = 1.0f - distance / radius;
    }
    Vector3 from = origin;
    from.y -= upwardsModifier;
    Vector3 direction = (at - from).normalized();
    // A body exactly at the lowered origin has no direction to be pushed in, so it goes straight
    // up.
    if (direction == Vector3::zero) direction = Vector3::up;
    AddForce(direction * (force * scale), mode);
}

bool Rigidbody::IsSleeping() const {
    return m_proxy && m_proxy->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (!m_proxy || m_isKinematic) return;
    btRigidBody& body = *m_proxy->body;
    // Cleared before sleeping, so the body does not resume its old motion when something wakes it.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (m_proxy) m_proxy->body->activate(true);
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Here only the transform is written; position() goes on reading the Bullet body, if there is
    // one, until the simulation takes the new pose over.
    if (!m_isKinematic || !m_proxy) {
        transform()->SetPosition(position);
        return;
    }
    // Only the latest target is kept: a second call before it is used replaces the first.
    m_proxy->hasMovePosition = true;
    m_proxy->movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!m_isKinematic || !m_proxy) {
        transform()->SetRotation(rotation);
        return;
    }
    m_proxy->hasMoveRotation = true;
    m_proxy->moveRotation = rotation.normalized();
}

} // namespace zorbel
