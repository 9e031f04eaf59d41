#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BulletWorld.h"

namespace zorbel {

namespace {
constexpr int BODY_GROUP = btBroadphaseProxy::DefaultFilter;
constexpr int STATIC_GROUP = btBroadphaseProxy::StaticFilter;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// Bullet damps by (1 - d)^dt; the game's drag means v / (1 + drag * dt) per fixed step.
btScalar DampingFor(float drag) {
    if (drag <= 0.0f) return 0.0f;
    const double dt = TimeState::FIXED_DELTA_TIME;
    return static_cast<btScalar>(std::clamp(1.0 - std::pow(1.0 + drag * dt, -1.0 / dt), 0.0, 1.0));
}

std::pair<std::uint64_t, std::uint64_t> IdPair(const Collider& a, const Collider& b) {
    auto x = a.GetInstanceID(), y = b.GetInstanceID();
    return x < y ? std::pair{x, y} : std::pair{y, x};
}
} // namespace

btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.rotation()), ToBt(transform.position()));
}

// ---------------------------------------------------------------- PhysicsWorld: the engine-facing side

PhysicsWorld::PhysicsWorld() : m_backend(std::make_unique<BulletWorld>(*this)) {}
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
    if (collider.m_proxy) m_backend->MarkShapeDirty(*collider.m_proxy);
}
void PhysicsWorld::AddRigidbody(Rigidbody& body) {
    m_backend->AddRigidbody(body);
}
void PhysicsWorld::RemoveRigidbody(Rigidbody& body) {
    m_backend->RemoveRigidbody(body);
}
void PhysicsWorld::RigidbodyChanged(Rigidbody& body) {
    if (body.m_proxy) m_backend->ApplySettings(*body.m_proxy);
}
void PhysicsWorld::SetGravity(const Vector3& gravity) {
    m_gravity = gravity;
    m_backend->SetGravity(gravity);
}
void PhysicsWorld::SyncTransforms() {
    m_backend->SyncIn();
    m_backend->world().updateAabbs(); // the step would do it; queries before it need it now
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (ignore)
        m_backend->ignored.insert(IdPair(a, b));
    else
        m_backend->ignored.erase(IdPair(a, b));
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return m_backend->ignored.count(IdPair(a, b)) > 0;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error(Log::Cat("IgnoreLayerCollision: layers must be 0..31, got ", layerA, " and ", layerB));
        return;
    }
    auto& rows = m_backend->layerCollides;
    if (ignore) {
        rows[layerA] &= ~(1u << layerB);
        rows[layerB] &= ~(1u << layerA);
    } else {
        rows[layerA] |= 1u << layerB;
        rows[layerB] |= 1u << layerA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (m_backend->layerCollides[layerA] & (1u << layerB)) == 0;
}

// ---------------------------------------------------------------- the dispatcher

bool ZorbelDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && m_world.ShouldCollide(a, b);
}

bool ZorbelDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    // Stale manifolds of a pair that was ignored after it began must not push either side.
    return btCollisionDispatcher::needsResponse(a, b) && m_world.ShouldCollide(a, b);
}

// ---------------------------------------------------------------- BulletWorld: set-up and membership

BulletWorld::BulletWorld(PhysicsWorld& owner) : m_owner(owner) {
    layerCollides.fill(0xffffffffu);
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
    // Components normally leave in OnDisable; whatever is left goes before the world it lives in.
    for (auto& proxy : m_colliders) {
        if (proxy->object) m_world->removeCollisionObject(proxy->object.get());
        proxy->collider->m_proxy = nullptr;
    }
    for (auto& body : m_bodies) {
        m_world->removeRigidBody(body->body.get());
        body->rigidbody->m_proxy = nullptr;
    }
}

void BulletWorld::AddCollider(Collider& collider) {
    if (collider.m_proxy) return;
    auto proxy = std::make_unique<ColliderProxy>(collider);
    ColliderProxy& p = *proxy;
    collider.m_proxy = &p;
    m_colliders.push_back(std::move(proxy));
    // Built at once, so that queries made right after enabling see it.
    p.attached = FindOwner(collider);
    p.trigger = collider.isTrigger;
    BuildShape(p);
    Attach(p);
    if (p.member) RebuildCompound(*p.member);
}

void BulletWorld::RemoveCollider(Collider& collider) {
    ColliderProxy* proxy = collider.m_proxy;
    if (!proxy) return;
    Detach(*proxy);
    collider.m_proxy = nullptr;
    std::erase_if(m_colliders, [proxy](const auto& p) { return p.get() == proxy; });
}

void BulletWorld::AddRigidbody(Rigidbody& rigidbody) {
    if (rigidbody.m_proxy) return;
    auto proxy = std::make_unique<BodyProxy>(rigidbody);
    BodyProxy& b = *proxy;
    const Transform& t = *rigidbody.transform();
    btTransform pose = PoseOf(t);
    b.motion.setWorldTransform(pose);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.m_mass, &b.motion, &b.empty);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    rigidbody.m_proxy = &b;
    m_bodies.push_back(std::move(proxy));
    ApplySettings(b);
    b.body->setLinearVelocity(ToBt(rigidbody.m_velocity));
    b.body->setAngularVelocity(ToBt(rigidbody.m_angularVelocity));
    m_membershipDirty = m_dirty = true; // it may claim colliders already in the world
}

void BulletWorld::RemoveRigidbody(Rigidbody& rigidbody) {
    BodyProxy* b = rigidbody.m_proxy;
    if (!b) return;
    if (b->body->isInWorld()) m_world->removeRigidBody(b->body.get());
    for (auto& proxy : m_colliders) {
        if (proxy->member == b) proxy->member = nullptr;
        if (proxy->attached == b) proxy->attached = nullptr;
    }
    // A body that comes back starts at rest, like a fresh one.
    rigidbody.m_velocity = Vector3::zero;
    rigidbody.m_angularVelocity = Vector3::zero;
    rigidbody.m_proxy = nullptr;
    std::erase_if(m_bodies, [b](const auto& p) { return p.get() == b; });
    m_membershipDirty = m_dirty = true;
}

void BulletWorld::Forget(const Component& component) {
    if (auto* collider = dynamic_cast<const Collider*>(&component)) {
        if (collider->m_proxy) RemoveCollider(*const_cast<Collider*>(collider));
        const auto id = collider->GetInstanceID();
        std::erase_if(m_pairs, [id](const auto& p) { return p.first.first == id || p.first.second == id; });
        std::erase_if(ignored, [id](const auto& p) { return p.first == id || p.second == id; });
    } else if (auto* rigidbody = dynamic_cast<const Rigidbody*>(&component)) {
        if (rigidbody->m_proxy) RemoveRigidbody(*const_cast<Rigidbody*>(rigidbody));
    }
}

BodyProxy* BulletWorld::FindOwner(const Collider& collider) const {
    for (const Transform* t = collider.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* r = dynamic_cast<const Rigidbody*>(c.get()); r && r->m_proxy) return r->m_proxy;
    return nullptr;
}

void BulletWorld::Detach(ColliderProxy& proxy) {
    if (proxy.object) {
        TakeOffRayTree(proxy);
        if (proxy.riding) std::erase(m_riding, &proxy);
        proxy.riding = false;
        m_world->removeCollisionObject(proxy.object.get());
        proxy.object.reset();
    }
    if (proxy.member) {
        std::erase(proxy.member->members, &proxy);
        proxy.member->membersDirty = m_dirty = true;
        proxy.member = nullptr;
    }
}

void BulletWorld::Attach(ColliderProxy& proxy) {
    if (!proxy.shape) return;
    if (!proxy.trigger && proxy.attached) {
        proxy.member = proxy.attached;
        proxy.member->members.push_back(&proxy);
        proxy.member->membersDirty = m_dirty = true;
        return;
    }
    // Standalone: a collider without a body (static, follows its transform), or a trigger.
    proxy.object = std::make_unique<btCollisionObject>();
    proxy.object->setCollisionShape(proxy.shape.get());
    proxy.object->setUserPointer(&proxy);
    if (proxy.trigger)
        proxy.object->setCollisionFlags(proxy.object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    proxy.object->setWorldTransform(PoseOf(*proxy.collider->transform()) * proxy.offset);
    proxy.placedStamp = proxy.collider->transform()->changeStamp();
    if (proxy.attached) {
        m_world->addCollisionObject(proxy.object.get(), BODY_GROUP, btBroadphaseProxy::AllFilter);
        proxy.riding = true;
        m_riding.push_back(&proxy);
    } else {
        m_world->addCollisionObject(proxy.object.get(), STATIC_GROUP, BODY_GROUP);
        PlaceOnRayTree(proxy);
    }
}

void BulletWorld::PlaceOnRayTree(ColliderProxy& proxy) {
    const int layer = proxy.collider->gameObject()->layer();
    if (proxy.rayLeaf && proxy.rayLayer != layer) TakeOffRayTree(proxy);
    const btBroadphaseProxy* handle = proxy.object ? proxy.object->getBroadphaseHandle() : nullptr;
    if (!handle || layer < 0 || layer >= static_cast<int>(m_rayTrees.size())) return; // no ray sees it
    btDbvtVolume box = btDbvtVolume::FromMM(handle->m_aabbMin, handle->m_aabbMax);
    btDbvt& tree = m_rayTrees[static_cast<std::size_t>(layer)];
    if (proxy.rayLeaf)
        tree.update(proxy.rayLeaf, box);
    else
        proxy.rayLeaf = tree.insert(box, &proxy);
    proxy.rayLayer = layer;
}

void BulletWorld::TakeOffRayTree(ColliderProxy& proxy) {
    if (!proxy.rayLeaf) return;
    m_rayTrees[static_cast<std::size_t>(proxy.rayLayer)].remove(proxy.rayLeaf);
    proxy.rayLeaf = nullptr;
    proxy.rayLayer = -1;
}

void BulletWorld::RefreshRayLayers() {
    if (GameObject::layerChanges() == m_rayLayerChanges) return;
    m_rayLayerChanges = GameObject::layerChanges();
    for (auto& p : m_colliders)
        if (p->object && !p->riding && p->rayLayer != p->collider->gameObject()->layer()) PlaceOnRayTree(*p);
}

void BulletWorld::MarkShapeDirty(ColliderProxy& proxy) {
    proxy.shapeDirty = m_dirty = true;
}

void BulletWorld::Resolve() {
    if (!m_dirty) return;
    m_dirty = false;
    for (auto& p : m_colliders) {
        ColliderProxy& proxy = *p;
        BodyProxy* owner = m_membershipDirty ? FindOwner(*proxy.collider) : proxy.attached;
        bool trigger = proxy.collider->isTrigger;
        bool placed = proxy.object || proxy.member;
        if (!proxy.shapeDirty && placed && owner == proxy.attached && trigger == proxy.trigger) continue;
        Detach(proxy);
        proxy.attached = owner;
        proxy.trigger = trigger;
        if (proxy.shapeDirty) BuildShape(proxy);
        Attach(proxy);
    }
    m_membershipDirty = false;
    for (auto& b : m_bodies)
        if (b->membersDirty) RebuildCompound(*b);
}

void BulletWorld::RebuildCompound(BodyProxy& b) {
    b.membersDirty = false;
    while (b.compound.getNumChildShapes() > 0)
        b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
    btTransform inverse = PoseOf(*b.rigidbody->transform()).inverse();
    for (ColliderProxy* m : b.members) {
        if (!b.rigidbody->m_isKinematic && m->shape->isConcave() && !m->concaveWarned) {
            m->concaveWarned = true;
            Log::Warning(Log::Cat("MeshCollider on '", m->collider->name(),
                                  "' moves with a dynamic body: unsupported"));
        }
        b.compound.addChildShape(inverse * PoseOf(*m->collider->transform()) * m->offset, m->shape.get());
    }
    b.compound.recalculateLocalAabb();
    b.body->setCollisionShape(b.members.empty() ? static_cast<btCollisionShape*>(&b.empty) : &b.compound);
    ApplySettings(b);
}

void BulletWorld::ApplySettings(BodyProxy& b) {
    Rigidbody& r = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (body.isInWorld()) m_world->removeRigidBody(&body);

    const bool kinematic = r.m_isKinematic;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);

    // Inertia of the box around the shapes: plenty for a game, and defined for every shape.
    btVector3 half(0.5f, 0.5f, 0.5f);
    if (!b.members.empty()) {
        btVector3 lo, hi;
        b.compound.getAabb(btTransform::getIdentity(), lo, hi);
        half = (hi - lo) * 0.5f;
    }
    const btScalar mass = kinematic ? 0.0f : r.m_mass;
    btVector3 inertia =
        mass / 3.0f *
        btVector3(half.y() * half.y() + half.z() * half.z(), half.x() * half.x() + half.z() * half.z(),
                  half.x() * half.x() + half.y() * half.y());
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();

    if (kinematic || !r.m_useGravity) {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    } else {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(m_owner.gravity()));
    }

    auto c = r.m_constraints;
    auto freeze = [c](RigidbodyConstraints f) { return HasConstraint(c, f) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(freeze(RigidbodyConstraints::FreezePositionX),
                                   freeze(RigidbodyConstraints::FreezePositionY),
                                   freeze(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(freeze(RigidbodyConstraints::FreezeRotationX),
                                    freeze(RigidbodyConstraints::FreezeRotationY),
                                    freeze(RigidbodyConstraints::FreezeRotationZ)));
    body.setDamping(DampingFor(r.m_drag), DampingFor(r.m_angularDrag));

    if (kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else if (body.getActivationState() != ISLAND_SLEEPING) { // a body put to sleep stays asleep
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    m_world->addRigidBody(&body, BODY_GROUP, btBroadphaseProxy::AllFilter);
}

void BulletWorld::SetGravity(const Vector3& gravity) {
    // Bullet hands the new gravity only to awake bodies; those that opted out keep BT_DISABLE_WORLD_GRAVITY.
    for (auto& b : m_bodies)
        if (!b->rigidbody->m_isKinematic) b->body->activate(true);
    m_world->setGravity(ToBt(gravity));
}

// ---------------------------------------------------------------- filtering

int BulletWorld::LayerOf(const btCollisionObject* object) const {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    const GameObject* go = proxy->kind == PhysicsProxy::Kind::Body
                               ? static_cast<const BodyProxy*>(proxy)->rigidbody->gameObject()
                               : static_cast<const ColliderProxy*>(proxy)->collider->gameObject();
    int layer = go->layer();
    return ValidLayer(layer) ? layer : 0;
}

namespace {
const BodyProxy* BodyBehind(const btCollisionObject* object) {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    if (proxy->kind == PhysicsProxy::Kind::Body) return static_cast<const BodyProxy*>(proxy);
    return static_cast<const ColliderProxy*>(proxy)->attached;
}

// A standalone collider (no body) that is a solid triangle mesh.
bool IsStaticMesh(const btCollisionObject* object) {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    if (proxy->kind != PhysicsProxy::Kind::Collider) return false;
    auto* collider = static_cast<const ColliderProxy*>(proxy);
    return !collider->attached && !collider->trigger && collider->shape && collider->shape->isConcave();
}

void CollidersBehind(const btCollisionObject* object, std::vector<const Collider*>& out) {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    if (proxy->kind == PhysicsProxy::Kind::Collider) {
        out.push_back(static_cast<const ColliderProxy*>(proxy)->collider);
        return;
    }
    for (const ColliderProxy* m : static_cast<const BodyProxy*>(proxy)->members)
        out.push_back(m->collider);
}
} // namespace

bool BulletWorld::ShouldCollide(const btCollisionObject* a, const btCollisionObject* b) const {
    // An overlap query's own shape carries no proxy: the query filters by its layer mask itself.
    if (!a->getUserPointer() || !b->getUserPointer()) return true;
    const BodyProxy* bodyA = BodyBehind(a);
    const BodyProxy* bodyB = BodyBehind(b);
    // Only pairs with a body on one side make contacts, and a body never touches its own colliders.
    if (!bodyA && !bodyB) return false;
    if (bodyA == bodyB) return false;
    if ((bodyA && !bodyA->rigidbody->m_detectCollisions) || (bodyB && !bodyB->rigidbody->m_detectCollisions))
        return false;
    // A kinematic body goes where the game puts it, so against a static mesh (the road, the ground) it has
    // nothing to learn, and that pair is the dearest of all: a box tested against a whole road's triangles.
    if ((bodyA && !bodyB && bodyA->rigidbody->m_isKinematic && IsStaticMesh(b)) ||
        (bodyB && !bodyA && bodyB->rigidbody->m_isKinematic && IsStaticMesh(a)))
        return false;
    if ((layerCollides[LayerOf(a)] & (1u << LayerOf(b))) == 0) return false;
    if (ignored.empty()) return true;
    std::vector<const Collider*> as, bs;
    CollidersBehind(a, as);
    CollidersBehind(b, bs);
    for (const Collider* ca : as)
        for (const Collider* cb : bs)
            if (!ignored.count(IdPair(*ca, *cb))) return true;
    return false;
}

Collider* BulletWorld::ColliderOf(const btCollisionObject* object, int child) const {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    if (!proxy) return nullptr;
    if (proxy->kind == PhysicsProxy::Kind::Collider)
        return static_cast<const ColliderProxy*>(proxy)->collider;
    const auto& members = static_cast<const BodyProxy*>(proxy)->members;
    if (members.empty()) return nullptr;
    if (child < 0 || child >= static_cast<int>(members.size())) child = 0;
    return members[static_cast<std::size_t>(child)]->collider;
}

// ---------------------------------------------------------------- the step

void BulletWorld::SyncIn() {
    for (auto& p : m_colliders)
        if (p->trigger != p->collider->isTrigger) {
            m_dirty = true; // placed again as the other kind
            break;
        }
    Resolve();
    for (auto& bp : m_bodies) {
        BodyProxy& b = *bp;
        const Transform& t = *b.rigidbody->transform();
        if (b.rigidbody->m_isKinematic) {
            // Bullet reads the motion state at the step and derives the body's velocity from the move.
            btTransform pose = PoseOf(t);
            if (b.hasMovePosition) pose.setOrigin(ToBt(b.movePosition));
            if (b.hasMoveRotation) pose.setRotation(ToBt(b.moveRotation));
            b.motion.setWorldTransform(pose);
            // Queries see it there at once; the step still measures the move from the last pose.
            b.body->setWorldTransform(pose);
            continue;
        }
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (position != b.syncedPosition || rotation != b.syncedRotation) {
            // The game placed the body itself (a respawn): jump there.
            btTransform pose = PoseOf(t);
            b.body->setWorldTransform(pose);
            b.body->setInterpolationWorldTransform(pose);
            b.motion.setWorldTransform(pose);
            b.body->activate(true);
            b.syncedPosition = position;
            b.syncedRotation = rotation;
        }
    }
    for (auto& p : m_colliders) {
        if (!p->object) continue;
        const Transform& t = *p->collider->transform();
        const std::uint64_t stamp = t.changeStamp();
        if (stamp == p->placedStamp) continue;
        p->object->setWorldTransform(PoseOf(t) * p->offset);
        m_world->updateSingleAabb(p->object.get());
        if (!p->riding) PlaceOnRayTree(*p);
        p->placedStamp = stamp;
    }
}

void ZorbelDynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (object->getInternalType() != btCollisionObject::CO_RIGID_BODY) continue;
        if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
    }
}

void BulletWorld::Step(float dt) {
    SyncIn();
    m_world->stepSimulation(dt, 0, dt);

    for (auto& bp : m_bodies) {
        BodyProxy& b = *bp;
        Transform& t = *b.rigidbody->transform();
        if (b.rigidbody->m_isKinematic) {
            if (!b.hasMovePosition && !b.hasMoveRotation) continue;
            if (b.hasMovePosition) t.SetPosition(b.movePosition);
            if (b.hasMoveRotation) t.SetRotation(b.moveRotation);
            b.hasMovePosition = b.hasMoveRotation = false;
        } else {
            if (!b.body->isActive()) continue;
            const btTransform& pose = b.body->getWorldTransform();
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        }
        b.syncedPosition = t.position();
        b.syncedRotation = t.rotation();
    }

    std::map<PairKey, PairState> now;
    CollectContacts(now);
    std::vector<std::pair<PairState, Phase>> events;
    // A pair that turned from trigger to solid (or back) ends as one kind and begins as the other.
    for (auto& [key, pair] : m_pairs) {
        auto it = now.find(key);
        if (it == now.end() || it->second.trigger != pair.trigger) events.emplace_back(pair, Phase::Exit);
    }
    for (auto& [key, pair] : now) {
        auto it = m_pairs.find(key);
        bool kept = it != m_pairs.end() && it->second.trigger == pair.trigger;
        events.emplace_back(pair, kept ? Phase::Stay : Phase::Enter);
    }
    m_pairs = std::move(now);
    // Hooks may enable, disable or destroy anything: each event holds refs and checks them before use.
    for (const auto& [pair, phase] : events)
        Dispatch(pair, phase);
}

namespace {
Vector3 VelocityBehind(const btCollisionObject* object) {
    const BodyProxy* body = BodyBehind(object);
    return body ? FromBt(body->body->getLinearVelocity()) : Vector3::zero;
}
} // namespace

void BulletWorld::CollectContacts(std::map<PairKey, PairState>& pairs) {
    const int count = m_dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* objA = manifold->getBody0();
        const btCollisionObject* objB = manifold->getBody1();
        if (!ShouldCollide(objA, objB)) continue;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = manifold->getContactPoint(j);
            if (pt.getDistance() > PhysicsWorld::CONTACT_TOLERANCE) continue;
            Collider* ca = ColliderOf(objA, pt.m_index0);
            Collider* cb = ColliderOf(objB, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const bool swap = ca->GetInstanceID() > cb->GetInstanceID();
            auto [it, fresh] = pairs.try_emplace(IdPair(*ca, *cb));
            PairState& state = it->second;
            if (fresh) {
                state.a = swap ? cb : ca;
                state.b = swap ? ca : cb;
                state.trigger = ca->isTrigger || cb->isTrigger;
                Vector3 relative = VelocityBehind(objA) - VelocityBehind(objB);
                state.relativeVelocity = swap ? -relative : relative;
            }
            if (state.trigger) continue;
            ContactPoint contact;
            contact.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            Vector3 normal = FromBt(pt.m_normalWorldOnB); // from objB toward objA
            contact.normal = swap ? -normal : normal;
            contact.separation = pt.getDistance();
            state.contacts.push_back(contact);
        }
    }
}

namespace {
// The objects that hear about a collider's contacts: its own, and its body's when it sits on a child. The
// step has just resolved which body each collider belongs to.
void Listeners(const Collider& collider, const ColliderProxy* proxy, std::vector<Ref<Component>>& out) {
    out.clear();
    const GameObject* own = collider.gameObject();
    for (const auto& c : own->components())
        out.emplace_back(c.get());
    const Rigidbody* body =
        proxy ? (proxy->attached ? proxy->attached->rigidbody : nullptr) : collider.attachedRigidbody();
    if (body && body->gameObject() != own)
        for (const auto& c : body->gameObject()->components())
            out.emplace_back(c.get());
}
} // namespace

void BulletWorld::Dispatch(const PairState& pair, Phase phase) {
    std::vector<Ref<Component>> listeners;
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? pair.a.Get() : pair.b.Get();
        Collider* other = side == 0 ? pair.b.Get() : pair.a.Get();
        if (!self || !other) return;
        Listeners(*self, self->m_proxy, listeners);
        Collision collision;
        if (!pair.trigger) {
            collision.collider = other;
            collision.gameObject = other->gameObject();
            collision.relativeVelocity = side == 0 ? pair.relativeVelocity : -pair.relativeVelocity;
            collision.contacts = pair.contacts;
            if (side == 1)
                for (auto& contact : collision.contacts)
                    contact.normal = -contact.normal;
        }
        for (const auto& ref : listeners) {
            Component* c = ref.Get();
            if (!c || !c->isActiveAndEnabled() || !pair.a || !pair.b) continue;
            switch (phase) {
            case Phase::Enter:
                if (pair.trigger)
                    Guarded(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*other); });
                else
                    Guarded(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(collision); });
                break;
            case Phase::Stay:
                if (pair.trigger)
                    Guarded(c, "OnTriggerStay", [&] { c->OnTriggerStay(*other); });
                else
                    Guarded(c, "OnCollisionStay", [&] { c->OnCollisionStay(collision); });
                break;
            case Phase::Exit:
                if (pair.trigger)
                    Guarded(c, "OnTriggerExit", [&] { c->OnTriggerExit(*other); });
                else
                    Guarded(c, "OnCollisionExit", [&] { c->OnCollisionExit(collision); });
                break;
            }
        }
    }
}

} // namespace zorbel
