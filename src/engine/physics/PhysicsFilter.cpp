// BulletWorld's filtering: which pairs of objects may make contacts. The layer matrix and the ignored
// collider pairs, the rules about bodies, and the dispatcher's callback that asks them before the narrow
// phase. It runs for every candidate pair Bullet meets, so it allocates nothing.

#include <span>

#include "engine/GameObject.h"
#include "engine/physics/BulletWorld.h"

namespace zorbel {

// ---------------------------------------------------------------- the layer matrix and ignored pairs

void BulletWorld::SetPairIgnored(const Collider& a, const Collider& b, bool ignore) {
    if (ignore)
        m_ignored.insert(IdPair(a, b));
    else
        m_ignored.erase(IdPair(a, b));
}

bool BulletWorld::PairIgnored(const Collider& a, const Collider& b) const {
    return m_ignored.count(IdPair(a, b)) > 0;
}

void BulletWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    auto& rows = m_layerCollides;
    if (collide) {
        rows[layerA] |= 1u << layerB;
        rows[layerB] |= 1u << layerA;
    } else {
        rows[layerA] &= ~(1u << layerB);
        rows[layerB] &= ~(1u << layerA);
    }
}

bool BulletWorld::LayersCollide(int layerA, int layerB) const {
    return (m_layerCollides[layerA] & (1u << layerB)) != 0;
}

// ---------------------------------------------------------------- the dispatcher

bool ZorbelDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && m_world.ShouldCollide(a, b);
}

bool ZorbelDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    // Stale manifolds of a pair that was ignored after it began must not push either side.
    return btCollisionDispatcher::needsResponse(a, b) && m_world.ShouldCollide(a, b);
}

// ---------------------------------------------------------------- pair rules

int BulletWorld::LayerOf(const btCollisionObject* object) const {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    const GameObject* go = proxy->kind == PhysicsProxy::Kind::Body
                               ? static_cast<const BodyProxy*>(proxy)->rigidbody->gameObject()
                               : static_cast<const ColliderProxy*>(proxy)->collider->gameObject();
    int layer = go->layer();
    return ValidLayer(layer) ? layer : 0;
}

namespace {
// A standalone collider (no body) that is a solid triangle mesh.
bool IsStaticMesh(const btCollisionObject* object) {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    if (proxy->kind != PhysicsProxy::Kind::Collider) return false;
    auto* collider = static_cast<const ColliderProxy*>(proxy);
    return !collider->attached && !collider->trigger && collider->shape && collider->shape->isConcave();
}

/// The colliders behind an object, without copying them: a body's members, or the one collider of a
/// standalone object (kept in `single`).
std::span<const ColliderProxy* const> CollidersBehind(const btCollisionObject* object,
                                                      const ColliderProxy*& single) {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    if (proxy->kind == PhysicsProxy::Kind::Body) return static_cast<const BodyProxy*>(proxy)->members;
    single = static_cast<const ColliderProxy*>(proxy);
    return {&single, 1};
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
    if ((m_layerCollides[LayerOf(a)] & (1u << LayerOf(b))) == 0) return false;
    if (m_ignored.empty()) return true;
    // Ignored when every collider pair across the two is.
    const ColliderProxy* singleA = nullptr;
    const ColliderProxy* singleB = nullptr;
    for (const ColliderProxy* ca : CollidersBehind(a, singleA))
        for (const ColliderProxy* cb : CollidersBehind(b, singleB))
            if (!m_ignored.count(IdPair(*ca->collider, *cb->collider))) return true;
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

} // namespace zorbel
