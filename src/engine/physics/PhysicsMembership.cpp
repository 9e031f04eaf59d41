// BulletWorld's membership: colliders and bodies joining and leaving the world, the proxies that stand for
// them in Bullet, which body each collider belongs to, the bodies' compounds and settings, and the per-layer
// ray trees of the standalone colliders.

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace zorbel {

namespace {
// Bullet damps by (1 - d)^dt; the game's drag means v / (1 + drag * dt) per fixed step.
btScalar DampingFor(float drag) {
    // Zero or negative drag means no damping, which also keeps a base of zero or less out of the
    // pow below.
    if (drag <= 0.0f) return 0.0f;
    const double dt = TimeState::FIXED_DELTA_TIME;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. For instance, drag 1 and a step of 0.02 s
    // give d = 1 - 1.02^-50, about 0.628, and Bullet's 0.372^0.02 is then about 0.980, the same as
    // 1 / 1.02.
    return static_cast<btScalar>(std::clamp(1.0 - std::pow(1.0 + drag * dt, -1.0 / dt), 0.0, 1.0));
}
} // namespace

// Carries rotation and position only: the transform's scale is dropped, so nothing built from this
// pose is scaled by it.
btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.rotation()), ToBt(transform.position()));
}

// Adding twice does nothing. m_colliders owns the proxy through a unique_ptr, so the raw pointer
// kept in the collider stays valid when the vector grows.
void BulletWorld::AddCollider(Collider& collider) {
    if (collider.m_proxy) return;
    auto proxy = std::make_unique<ColliderProxy>(collider);
    ColliderProxy& p = *proxy;
    collider.m_proxy = &p;
    m_colliders.push_back(std::move(proxy));
    // Built at once, so that queries made right after enabling see it.
    p.attached = FindOwner(collider);
    p.trigger = collider.isTrigger;
    // The shape comes before Attach, which places nothing without one.
    BuildShape(p);
    Attach(p);
    if (p.member) RebuildCompound(*p.member);
}

// Detach must run while the proxy is alive, since the world, the ray tree and the body's member
// list hold raw pointers to it or to its object.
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
    // Set before the body is constructed, because Bullet's constructor takes its starting pose
    // from the motion state.
    b.motion.setWorldTransform(pose);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.m_mass, &b.motion, &b.empty);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // Recorded so that the next SyncIn doesn't mistake the starting pose for a move made by the
    // game.
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    rigidbody.m_proxy = &b;
    m_bodies.push_back(std::move(proxy));
    // This also adds the body to the world, with the empty shape until colliders join it.
    ApplySettings(b);
    b.body->setLinearVelocity(ToBt(rigidbody.m_velocity));
    b.body->setAngularVelocity(ToBt(rigidbody.m_angularVelocity));
    m_membershipDirty = m_dirty = true; // it may claim colliders already in the world
}

void BulletWorld::RemoveRigidbody(Rigidbody& rigidbody) {
    BodyProxy* b = rigidbody.m_proxy;
    if (!b) return;
    ReleaseJoints(*b); // a constraint must never outlive a body it holds
    if (b->body->isInWorld()) m_world->removeRigidBody(b->body.get());
    // Colliders that were in this body's compound are left with neither object nor member, so the
    // next ResolveMembers sees them as unplaced and attaches them again, to a body further up or
    // standalone.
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
        // Only the pairs go, and the rest keep their sorted order. Their contact points stay in
        // the table, so the firstContact index of the remaining pairs still fits. With its pairs
        // gone, the collider gets no Exit from the next step.
        std::erase_if(m_pairs.pairs, [id](const auto& p) { return p.key.first == id || p.key.second == id; });
        std::erase_if(m_ignored, [id](const auto& p) { return p.first == id || p.second == id; });
    } else if (auto* rigidbody = dynamic_cast<const Rigidbody*>(&component)) {
        if (rigidbody->m_proxy) RemoveRigidbody(*const_cast<Rigidbody*>(rigidbody));
    } else if (auto* joint = dynamic_cast<const CharacterJoint*>(&component)) {
        if (joint->m_proxy) RemoveJoint(*const_cast<CharacterJoint*>(joint));
    }
}

// The nearest body wins, starting at the collider's own object and climbing to the root. A
// Rigidbody without a proxy isn't in the world and is passed over. Returns null when there is
// none.
BodyProxy* BulletWorld::FindOwner(const Collider& collider) const {
    for (const Transform* t = collider.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* r = dynamic_cast<const Rigidbody*>(c.get()); r && r->m_proxy) return r->m_proxy;
    return nullptr;
}

// Undoes whichever placement Attach made and does nothing for an unplaced proxy. It leaves
// attached, trigger and shape alone; a compound that lost a member is only marked here and rebuilt
// later.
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

// Gives the proxy one of three placements: a solid collider with a body joins its compound and
// gets no object of its own; a trigger with a body gets an object that rides along; anything
// without a body gets a static object. Expects attached, trigger and shape to be up to date and
// the proxy to be detached.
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
    // Standalone objects point to a ColliderProxy, rigid bodies to a BodyProxy, so the kind of
    // object must be known before this pointer is cast.
    proxy.object->setUserPointer(&proxy);
    if (proxy.trigger)
        proxy.object->setCollisionFlags(proxy.object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    proxy.object->setWorldTransform(PoseOf(*proxy.collider->transform()) * proxy.offset);
    // SyncIn moves the object only once the transform's stamp differs from this one.
    proxy.placedStamp = proxy.collider->transform()->changeStamp();
    if (proxy.attached) {
        m_world->addCollisionObject(proxy.object.get(), BODY_GROUP, btBroadphaseProxy::AllFilter);
        proxy.riding = true;
        m_riding.push_back(&proxy);
    } else {
        // Static objects accept only the body group, so two of them never form a pair, while a
        // riding trigger, added above in the body group, can meet them.
        m_world->addCollisionObject(proxy.object.get(), STATIC_GROUP, BODY_GROUP);
        // Must follow addCollisionObject, which creates the broadphase handle whose box goes into
        // the tree.
        PlaceOnRayTree(proxy);
    }
}

void BulletWorld::PlaceOnRayTree(ColliderProxy& proxy) {
    const int layer = proxy.collider->gameObject()->layer();
    // A leaf can't move between trees, so it leaves its old layer's tree first. If the new layer
    // has no tree, the collider ends up on none.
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
    // Uses the recorded layer, not the object's current one, which may have changed since the leaf
    // was inserted.
    m_rayTrees[static_cast<std::size_t>(proxy.rayLayer)].remove(proxy.rayLeaf);
    proxy.rayLeaf = nullptr;
    proxy.rayLayer = -1;
}

// The counter is shared by all objects, so one layer change anywhere costs a walk over the
// colliders, but only those whose own layer differs are moved.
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
    if (m_dirty) ResolveMembers();
    // Joints after the bodies they hold: a body that joined this step is ready for them.
    if (m_jointsPending) BuildJoints();
}

// Re-places just the colliders whose shape, owner or trigger flag changed, then rebuilds each
// affected compound once, however many members came or went. Attach and Detach raise m_dirty
// again, so a change costs one more pass, which skips the colliders already settled.
void BulletWorld::ResolveMembers() {
    m_dirty = false;
    for (auto& p : m_colliders) {
        ColliderProxy& proxy = *p;
        // The climb through the parents is needed only after bodies came or went; otherwise the
        // last owner still holds.
        BodyProxy* owner = m_membershipDirty ? FindOwner(*proxy.collider) : proxy.attached;
        bool trigger = proxy.collider->isTrigger;
        bool placed = proxy.object || proxy.member;
        if (!proxy.shapeDirty && placed && owner == proxy.attached && trigger == proxy.trigger) continue;
        // Detached before the new shape is built, so the world never holds an object whose shape
        // has been replaced.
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
    // Taken from the end because Bullet fills a removed child's slot with the last one.
    while (b.compound.getNumChildShapes() > 0)
        b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
    btTransform inverse = PoseOf(*b.rigidbody->transform()).inverse();
    for (ColliderProxy* m : b.members) {
        if (!b.rigidbody->m_isKinematic && m->shape->isConcave() && !m->concaveWarned) {
            m->concaveWarned = true;
            Log::Warning(Log::Cat("MeshCollider on '", m->collider->name(),
                                  "' moves with a dynamic body: unsupported"));
        }
        // Child poses are relative to the body: with the body at (10, 0, 0) and the collider at
        // (10, 2, 0), both unrotated and without offset, the child sits at (0, 2, 0).
        b.compound.addChildShape(inverse * PoseOf(*m->collider->transform()) * m->offset, m->shape.get());
    }
    b.compound.recalculateLocalAabb();
    b.body->setCollisionShape(b.members.empty() ? static_cast<btCollisionShape*>(&b.empty) : &b.compound);
    ApplySettings(b);
}

// Copies the Rigidbody's settings to Bullet. The body leaves the world first and is added back
// last, because Bullet sorts it by its flags and reads its shape as it is added.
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
    // Solid box formula on half extents: mass 3 with half extents (1, 2, 1) gives (5, 2, 5). A
    // body without colliders counts as a unit cube. Kinematic bodies have mass zero and so no
    // inertia.
    btVector3 inertia =
        mass / 3.0f *
        btVector3(half.y() * half.y() + half.z() * half.z(), half.x() * half.x() + half.z() * half.z(),
                  half.x() * half.x() + half.y() * half.y());
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();

    // Without this flag, addRigidBody below would give the body the world's gravity again.
    if (kinematic || !r.m_useGravity) {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    } else {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet stores gravity as a force, using the mass, so this must come after setMassProps.
        body.setGravity(ToBt(m_owner.gravity()));
    }

    auto c = r.m_constraints;
    // A factor of 0 blocks an axis and 1 leaves it free: freezing only position Y gives (1, 0, 1).
    auto freeze = [c](RigidbodyConstraints f) { return HasConstraint(c, f) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(freeze(RigidbodyConstraints::FreezePositionX),
                                   freeze(RigidbodyConstraints::FreezePositionY),
                                   freeze(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(freeze(RigidbodyConstraints::FreezeRotationX),
                                    freeze(RigidbodyConstraints::FreezeRotationY),
                                    freeze(RigidbodyConstraints::FreezeRotationZ)));
    body.setDamping(DampingFor(r.m_drag), DampingFor(r.m_angularDrag));

    if (kinematic) {
        // Bullet skips sleeping bodies when it reads kinematic motion states, so a kinematic body
        // must never fall asleep.
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else if (body.getActivationState() != ISLAND_SLEEPING) { // a body put to sleep stays asleep
        // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION, which a formerly
        // kinematic body still has.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    m_world->addRigidBody(&body, BODY_GROUP, btBroadphaseProxy::AllFilter);
}

void BulletWorld::SetGravity(const Vector3& gravity) {
    // Bullet hands the new gravity only to awake bodies; those that opted out keep BT_DISABLE_WORLD_GRAVITY.
    for (auto& b : m_bodies)
        if (!b->rigidbody->m_isKinematic) b->body->activate(true);
    // Comes after the waking above, or sleeping bodies would keep the old gravity.
    m_world->setGravity(ToBt(gravity));
}

} // namespace zorbel
