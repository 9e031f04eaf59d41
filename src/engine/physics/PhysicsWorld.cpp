// PhysicsWorld, the engine-facing side of the physics, and the making and unmaking of the Bullet world behind
// it. The rest of BulletWorld is split by concern: PhysicsMembership.cpp, PhysicsFilter.cpp, PhysicsStep.cpp.

#include "engine/physics/PhysicsWorld.h"

#include "engine/Log.h"
#include "engine/physics/BulletWorld.h"

namespace zorbel {

// ---------------------------------------------------------------- PhysicsWorld: the engine-facing side

PhysicsWorld::PhysicsWorld() : m_backend(std::make_unique<BulletWorld>(*this)) {}
// Defined where BulletWorld is a complete type, which unique_ptr needs in order to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) {
    m_backend->Step(dt);
}
void PhysicsWorld::ComponentDestroyed(Component& component) {
    m_backend->Forget(component);
}
void PhysicsWorld::AddCollider(Collider& collider) {
    m_backend->AddCollider(collider);
}
void PhysicsWorld::RemoveCollider(Collider& collider) {
    m_backend->RemoveCollider(collider);
}
void PhysicsWorld::ColliderChanged(Collider& collider) {
    // Only marks the shape; Resolve rebuilds it later, so several changes in a row cost one
    // rebuild. A collider without a proxy is outside the world and gets its shape when AddCollider
    // runs.
    if (collider.m_proxy) m_backend->MarkShapeDirty(*collider.m_proxy);
}
void PhysicsWorld::AddRigidbody(Rigidbody& body) {
    m_backend->AddRigidbody(body);
}
void PhysicsWorld::RemoveRigidbody(Rigidbody& body) {
    m_backend->RemoveRigidbody(body);
}
void PhysicsWorld::RigidbodyChanged(Rigidbody& body) {
    // Takes effect at once, unlike a collider change. A body not yet in the world has no proxy,
    // and AddRigidbody applies the settings when it joins.
    if (body.m_proxy) m_backend->ApplySettings(*body.m_proxy);
}
void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // Stored as well as passed on, because ApplySettings reads the owner's gravity whenever it
    // sets a body up again.
    m_gravity = gravity;
    m_backend->SetGravity(gravity);
}
void PhysicsWorld::SyncTransforms() {
    // Poses go in before boxes are computed from them. SyncIn refreshes the boxes of standalone
    // objects itself; the call after it covers the rigid bodies.
    m_backend->SyncIn();
    m_backend->world().updateAabbs(); // the step would do it; queries before it need it now
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    m_backend->SetPairIgnored(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return m_backend->PairIgnored(a, b);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error(Log::Cat("IgnoreLayerCollision: layers must be 0..31, got ", layerA, " and ", layerB));
        return;
    }
    m_backend->SetLayersCollide(layerA, layerB, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return !m_backend->LayersCollide(layerA, layerB);
}

// ---------------------------------------------------------------- BulletWorld: making and unmaking

BulletWorld::BulletWorld(PhysicsWorld& owner) : m_owner(owner) {
    m_layerCollides.fill(0xffffffffu);
    m_config = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<ZorbelDispatcher>(m_config.get(), *this);
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // A moving box is entered into the broadphase half its size ahead of where it goes: it is moved and
    // collided against the rest every few steps, not every step. Contacts still come from the exact shapes.
    broadphase->setVelocityPrediction(1.0f);
    m_broadphase = std::move(broadphase);
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = std::make_unique<ZorbelDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                    m_config.get());
    m_world->setGravity(ToBt(owner.gravity()));
}

BulletWorld::~BulletWorld() {
    // Components normally leave in OnDisable; whatever is left goes before the world it lives in, the
    // constraints before the bodies they hold.
    for (auto& joint : m_joints) {
        ReleaseJoint(*joint);
        joint->joint->m_proxy = nullptr;
    }
    for (auto& proxy : m_colliders) {
        if (proxy->object) m_world->removeCollisionObject(proxy->object.get());
        proxy->collider->m_proxy = nullptr;
    }
    for (auto& body : m_bodies) {
        m_world->removeRigidBody(body->body.get());
        body->rigidbody->m_proxy = nullptr;
    }
}

} // namespace zorbel
