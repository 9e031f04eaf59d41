#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace zorbel {

namespace {
PhysicsWorld* World() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Error("Physics: no engine is running");
        return nullptr;
    }
    return &engine->GetSystem<PhysicsWorld>();
}

/// The world ready for a query: pending shapes and memberships built.
BulletWorld* QueryWorld() {
    PhysicsWorld* world = World();
    if (!world) return nullptr;
    world->backend().Resolve();
    return &world->backend();
}

// Rays take the nearest hit that passes the mask and trigger rule, per collider (a body's colliders may sit
// on different layers).
struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
    ClosestHit(const BulletWorld& w, const btVector3& from, const btVector3& to, int mask,
               QueryTriggerInteraction t)
        : ClosestRayResultCallback(from, to), world(w), layerMask(mask), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.QueryMaySee(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask,
                                 triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(result.m_collisionObject, child);
        if (!c || !BulletWorld::QuerySees(*c, layerMask, triggers)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const BulletWorld& world;
    int layerMask;
    QueryTriggerInteraction triggers;
    Collider* collider = nullptr;
};

struct AllHits : btCollisionWorld::RayResultCallback {
    AllHits(const BulletWorld& w, const btVector3& from, const btVector3& to, int mask,
            QueryTriggerInteraction t)
        : world(w), rayFrom(from), rayTo(to), layerMask(mask), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.QueryMaySee(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask,
                                 triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(result.m_collisionObject, child);
        if (!c || !BulletWorld::QuerySees(*c, layerMask, triggers)) return m_closestHitFraction;
        m_collisionObject = result.m_collisionObject;
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        hits.push_back({c, result.m_hitFraction, normal});
        return m_closestHitFraction; // keep looking past this one
    }
    struct Hit {
        Collider* collider;
        btScalar fraction;
        btVector3 normal;
    };
    const BulletWorld& world;
    btVector3 rayFrom, rayTo;
    int layerMask;
    QueryTriggerInteraction triggers;
    std::vector<Hit> hits;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const BulletWorld& w, const btCollisionObject& q, int mask, QueryTriggerInteraction t,
                     int cap)
        : world(w), query(q), layerMask(mask), triggers(t), maxResults(cap) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (static_cast<int>(found.size()) >= maxResults) return false;
        return world.QueryMaySee(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask,
                                 triggers);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        const bool queryIsA = a->getCollisionObject() == &query;
        const btCollisionObjectWrapper* other = queryIsA ? b : a;
        Collider* c = world.ColliderOf(other->getCollisionObject(), queryIsA ? indexB : indexA);
        if (!c || !BulletWorld::QuerySees(*c, layerMask, triggers)) return 0;
        if (static_cast<int>(found.size()) < maxResults &&
            std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
    const BulletWorld& world;
    const btCollisionObject& query;
    int layerMask;
    QueryTriggerInteraction triggers;
    int maxResults;
    std::vector<Collider*> found;
};

std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask,
                               int maxResults, QueryTriggerInteraction triggers) {
    BulletWorld* world = QueryWorld();
    if (!world || maxResults <= 0) return {};
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCollector collector(*world, query, layerMask, triggers, maxResults);
    world->world().contactTest(&query, collector);
    // Deterministic order whatever Bullet's internal order was: by creation.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    return std::move(collector.found);
}
} // namespace

bool BulletWorld::QuerySees(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
    if (collider.isTrigger && triggers == QueryTriggerInteraction::Ignore) return false;
    const int layer = collider.gameObject()->layer();
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

bool BulletWorld::QueryMaySee(const btCollisionObject* object, int layerMask,
                              QueryTriggerInteraction triggers) const {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    if (!proxy) return false; // the query's own object
    if (proxy->kind == PhysicsProxy::Kind::Collider)
        return QuerySees(*static_cast<const ColliderProxy*>(proxy)->collider, layerMask, triggers);
    for (const ColliderProxy* m : static_cast<const BodyProxy*>(proxy)->members)
        if (QuerySees(*m->collider, layerMask, triggers)) return true;
    return false;
}

Vector3 Physics::gravity() {
    PhysicsWorld* world = World();
    return world ? world->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* world = World()) world->SetGravity(gravity);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    BulletWorld* world = QueryWorld();
    if (!world || !(maxDistance > 0.0f) || ray.direction() == Vector3::zero) return false;
    const float length = std::min(maxDistance, MAX_RAY_DISTANCE);
    const btVector3 from = ToBt(ray.origin());
    const btVector3 to = ToBt(ray.GetPoint(length));
    ClosestHit callback(*world, from, to, layerMask, triggers);
    world->world().rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.collider) return false;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld).normalized();
    hit.distance = callback.m_closestHitFraction * length;
    hit.collider = callback.collider;
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    BulletWorld* world = QueryWorld();
    if (!world || !(maxDistance > 0.0f) || ray.direction() == Vector3::zero) return {};
    const float length = std::min(maxDistance, MAX_RAY_DISTANCE);
    const btVector3 from = ToBt(ray.origin());
    const btVector3 to = ToBt(ray.GetPoint(length));
    AllHits callback(*world, from, to, layerMask, triggers);
    world->world().rayTest(from, to, callback);
    std::sort(callback.hits.begin(), callback.hits.end(),
              [](const AllHits::Hit& x, const AllHits::Hit& y) { return x.fraction < y.fraction; });
    std::vector<RaycastHit> hits;
    hits.reserve(callback.hits.size());
    for (const auto& h : callback.hits) {
        RaycastHit hit;
        hit.distance = h.fraction * length;
        hit.point = ray.GetPoint(hit.distance);
        hit.normal = FromBt(h.normal).normalized();
        hit.collider = h.collider;
        hits.push_back(hit);
    }
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              int maxResults, QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, maxResults,
                   triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& rotation, int layerMask, int maxResults,
                                           QueryTriggerInteraction triggers) {
    btBoxShape box(ToBt(Vector3::Max(halfExtents, Vector3(1e-4f, 1e-4f, 1e-4f))));
    box.setMargin(0.0f);
    return Overlap(box, btTransform(ToBt(rotation.normalized()), ToBt(center)), layerMask, maxResults,
                   triggers);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* world = World()) world->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* world = World();
    return world && world->GetIgnoreCollision(a, b);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* world = World()) world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = World();
    return world && world->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = World()) world->SyncTransforms();
}

} // namespace zorbel
