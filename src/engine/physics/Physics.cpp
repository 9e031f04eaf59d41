/*
 * Answers ray and overlap queries against the physics world, and passes gravity, ignore rules and
 * transform syncing on to it. Each query first has pending shapes and memberships built by
 * QueryWorld. Rays then go through RayRunner, which intersects boxes and spheres itself and leaves
 * other shapes to Bullet, while overlaps use Bullet's contactTest. Filtering happens twice:
 * QueryMaySee turns away whole objects before the costly test, and QuerySees checks the single
 * collider at each hit. The callbacks gather what passes, and the public functions turn it into
 * hits or collider lists.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>


#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace zorbel {

namespace {
// How far a long closest-hit ray looks first (metres).
constexpr float NEAR_RAY_STRETCH = 8.0f;

// The only null case is a missing engine, which is logged on each call; the callers then answer
// with false, an empty list or a default.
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
    // Replaces Bullet's own group and mask test, so only the layer mask and the trigger rule
    // decide what a ray may see.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.QueryMaySee(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask,
                                 triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound, the child's index travels in m_triangleIndex: Test puts it there, and so
        // does Bullet's compound ray test for convex children. On a standalone mesh it is a
        // triangle number, which ColliderOf ignores.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(result.m_collisionObject, child);
        // Returning the fraction unchanged keeps the ray at its present length, so a filtered
        // collider does not hide what lies behind it.
        if (!c || !BulletWorld::QuerySees(*c, layerMask, triggers)) return m_closestHitFraction;
        collider = c;
        // The base class records point and normal and shortens the ray to this hit, so whatever is
        // accepted later is at least as near and may overwrite the collider.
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
        // Bullet reports some normals in the object's frame and some in world space; the former
        // are turned by the object's rotation so that all stored normals are in world space.
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        // Nothing is merged here: a mesh reports each triangle the ray crosses, so one collider
        // can appear several times.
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
        // Once the list is full, further objects are refused before the narrow phase, which saves
        // their contact tests.
        if (static_cast<int>(found.size()) >= maxResults) return false;
        return world.QueryMaySee(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask,
                                 triggers);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // The query object can arrive on either side of the pair, so the other side and its child
        // index are picked by comparing addresses.
        const bool queryIsA = a->getCollisionObject() == &query;
        const btCollisionObjectWrapper* other = queryIsA ? b : a;
        Collider* c = world.ColliderOf(other->getCollisionObject(), queryIsA ? indexB : indexA);
        if (!c || !BulletWorld::QuerySees(*c, layerMask, triggers)) return 0;
        // A pair yields several contact points, hence the search for duplicates. The cap is
        // checked again because one body, let through while there was room, can bring in several
        // colliders.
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

// Rays through the broadphase as Bullet casts them, except that boxes and spheres (alone or as every part of
// a body) are hit exactly: Bullet's iterative convex cast strays by up to a few parts in a thousand of the
// shape's size, which on a long box is a good metre. A ray that starts inside a shape does not hit it.
class RayRunner final : public btBroadphaseRayCallback {
public:
    RayRunner(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback)
        : m_from(from), m_to(to), m_callback(callback) {
        m_fromPose.setIdentity();
        m_fromPose.setOrigin(from);
        m_toPose.setIdentity();
        m_toPose.setOrigin(to);
        // Normalizing makes distances along the ray world lengths. The two end points must differ,
        // or this divides by zero; the callers ensure it by refusing zero directions and
        // distances.
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge finite inverse instead of a division by zero. The signs
            // tell the box tests which of a box's two faces on each axis the ray meets first.
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // With a unit direction this is the ray's length, and boxes that begin beyond it are
        // skipped.
        m_lambda_max = direction.dot(to - from);
    }

    /// Hands every object whose box the ray crosses to `process`: the bodies and what rides them one by one,
    /// the still colliders through the trees of the layers in `layerMask`.
    void Run(BulletWorld& world, int layerMask) {
        // Must come before the tree walks: an object whose layer has changed would otherwise still
        // be found in the tree of its old layer.
        world.RefreshRayLayers();
        // Bodies and riding objects are offered whatever their layer; the mask is applied to them
        // in process, through needsCollision.
        for (const auto& body : world.bodies())
            if (body->body->isInWorld()) Offer(*body->body);
        for (const ColliderProxy* riding : world.ridingObjects())
            Offer(*riding->object);
        // Adapts the tree's visitor to process. The trees hold standalone colliders only, so each
        // leaf's proxy has its own collision object.
        struct Leaves : btDbvt::ICollide {
            explicit Leaves(RayRunner& r) : runner(r) {}
            void Process(const btDbvtNode* leaf) override {
                runner.process(static_cast<const ColliderProxy*>(leaf->data)->object->getBroadphaseHandle());
            }
            RayRunner& runner;
        } leaves(*this);
        // The tree test can sweep a box along the ray; zero extents make it a plain ray.
        const btVector3 noSweep(0.0f, 0.0f, 0.0f);
        // The visiting order is by layer, not distance, so nearness has to be settled by the
        // callbacks through the hit fraction.
        for (int layer = 0; layer < 32; ++layer) {
            if (!(static_cast<unsigned int>(layerMask) & (1u << layer))) continue;
            const btDbvt& tree = world.RayTree(layer);
            if (tree.m_root)
                tree.rayTestInternal(tree.m_root, m_from, m_to, m_rayDirectionInverse, m_signs, m_lambda_max,
                                     noSweep, noSweep, world.rayStack(), leaves);
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Offer and the tree visitor ignore the return value, so false merely skips this object
        // and the walk goes on.
        if (m_callback.m_closestHitFraction == 0.0f) return false; // nothing can come nearer
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!m_callback.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (IsExact(shape)) {
            Test(object, shape, pose, -1);
        } else if (shape->isCompound() && AllExact(*static_cast<const btCompoundShape*>(shape))) {
            // Taken only when each child is a box or sphere; a single capsule among them sends the
            // whole body to Bullet. Each child is tested at the body's pose times its own, and its
            // index lets the callback name the collider.
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                Test(object, compound->getChildShape(i), pose * compound->getChildTransform(i), i);
        } else {
            btCollisionWorld::rayTestSingle(m_fromPose, m_toPose, object, shape, pose, m_callback);
        }
        return true;
    }

private:
    // Does for one object what the tree walk does for its leaves: a quick test of the ray against
    // the broadphase box, before any shape is looked at.
    void Offer(const btCollisionObject& object) {
        const btBroadphaseProxy* handle = object.getBroadphaseHandle();
        // An object that is not in the broadphase has no box to test.
        if (!handle) return;
        btVector3 bounds[2] = {handle->m_aabbMin, handle->m_aabbMax};
        btScalar enter = 1.0f;
        if (btRayAabb2(m_from, m_rayDirectionInverse, m_signs, bounds, enter, 0.0f, m_lambda_max))
            process(handle);
    }

    static bool IsExact(const btCollisionShape* shape) {
        const int type = shape->getShapeType();
        return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE;
    }
    static bool AllExact(const btCompoundShape& compound) {
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (!IsExact(compound.getChildShape(i))) return false;
        return compound.getNumChildShapes() > 0;
    }

    // The entry fraction along the ray and the outward normal there (in the shape's frame for boxes).
    bool Enter(const btCollisionShape* shape, const btVector3& from, const btVector3& along, float& fraction,
               btVector3& normal) const {
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            // Bullet stores the box shrunk by its margin; adding it back gives the full outer
            // size.
            const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            // Each axis limits the ray to the stretch between two opposite faces; the ray is
            // inside the box from the latest entry to the earliest exit. With half extents of 1,
            // from (-3, 0, 0) along (8, 0, 0), x gives 2 / 8 = 0.25 to 4 / 8 = 0.5, so the entry
            // is 0.25 and the normal is -x.
            float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
            int axis = -1;
            for (int i = 0; i < 3; ++i) {
                // A ray parallel to these faces either misses for good or is not limited by this
                // axis; handling it here also avoids dividing by zero.
                if (along[i] == 0.0f) {
                    if (from[i] < -half[i] || from[i] > half[i]) return false;
                    continue;
                }
                float a = (-half[i] - from[i]) / along[i];
                float b = (half[i] - from[i]) / along[i];
                // When the ray runs toward the negative side it meets the positive face first, so
                // the two are swapped to keep a as the entry.
                if (a > b) std::swap(a, b);
                // The axis with the latest entry is the one whose face the ray really enters
                // through, which gives the normal.
                if (a > enter) {
                    enter = a;
                    axis = i;
                }
                leave = std::min(leave, b);
            }
            // A negative entry means the ray starts inside the box or has it behind, above 1 the
            // box lies past the end, and an axis of -1 means a ray without length.
            if (axis < 0 || enter > leave || enter < 0.0f || enter > 1.0f) return false;
            normal.setZero();
            normal[axis] = along[axis] > 0.0f ? -1.0f : 1.0f;
            fraction = enter;
            return true;
        }
        // A sphere about the origin: |from + t along| = r.
        const float r = static_cast<const btSphereShape*>(shape)->getRadius();
        const float a = along.length2();
        const float b = from.dot(along);
        const float c = from.length2() - r * r;
        // The squared distance from the centre less the squared radius: below zero, the start is
        // inside.
        if (c < 0.0f || a == 0.0f) return false; // starts inside
        const float discriminant = b * b - a * c;
        if (discriminant < 0.0f) return false;
        // The smaller root is the entry point. With r = 1, from (-3, 0, 0) along (8, 0, 0): a =
        // 64, b = -24, c = 8, the discriminant is 576 - 512 = 64, and t = (24 - 8) / 64 = 0.25.
        const float t = (-b - std::sqrt(discriminant)) / a;
        if (t < 0.0f || t > 1.0f) return false;
        normal = (from + along * t).normalized();
        fraction = t;
        return true;
    }

    void Test(btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose, int child) {
        // The ray is moved into the shape's frame, where the shape is centred and aligned with the
        // axes. A pose only turns and shifts, so the fraction found there also holds in the world.
        const btTransform inverse = pose.inverse();
        const btVector3 from = inverse * m_from;
        // A direction takes the rotation alone; the translation applies only to points.
        const btVector3 along = inverse.getBasis() * (m_to - m_from);
        float fraction = 0.0f;
        btVector3 normal;
        // The comparison keeps the first of two equally near hits. AllHits leaves its limit at the
        // initial 1, so there it drops only a hit at the very end of the ray.
        if (!Enter(shape, from, along, fraction, normal) || fraction >= m_callback.m_closestHitFraction) return;
        // The result below points at this local, so a callback must read it during the call and
        // not keep the pointer.
        btCollisionWorld::LocalShapeInfo part;
        part.m_shapePart = -1;
        part.m_triangleIndex = child;
        btCollisionWorld::LocalRayResult result(object, child >= 0 ? &part : nullptr, pose.getBasis() * normal,
                                                fraction);
        // The normal was already turned by the full pose, including a child's own rotation that
        // the object's transform alone would miss, so it is passed as being in world space.
        m_callback.addSingleResult(result, true);
    }

    btVector3 m_from, m_to;
    btTransform m_fromPose, m_toPose;
    btCollisionWorld::RayResultCallback& m_callback;
};

std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask,
                               int maxResults, QueryTriggerInteraction triggers) {
    BulletWorld* world = QueryWorld();
    if (!world || maxResults <= 0) return {};
    // A temporary object that never joins the world. Its user pointer stays null, by which
    // QueryMaySee recognizes it.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCollector collector(*world, query, layerMask, triggers, maxResults);
    // The cap takes effect during this walk, before the sort: with more overlaps than maxResults,
    // Bullet's order decides which are kept.
    world->world().contactTest(&query, collector);
    // Deterministic order whatever Bullet's internal order was: by creation.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    // The member is moved explicitly because returning part of a local object would otherwise copy
    // it.
    return std::move(collector.found);
}
} // namespace

bool BulletWorld::QuerySees(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
    // Only Ignore shuts triggers out; with other values they are judged by layer like solid
    // colliders.
    if (collider.isTrigger && triggers == QueryTriggerInteraction::Ignore) return false;
    const int layer = collider.gameObject()->layer();
    // The range check comes first because shifting by a number outside 0..31 is undefined; a
    // collider on such a layer is seen by no query.
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

bool BulletWorld::QueryMaySee(const btCollisionObject* object, int layerMask,
                              QueryTriggerInteraction triggers) const {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    if (!proxy) return false; // the query's own object
    if (proxy->kind == PhysicsProxy::Kind::Collider)
        return QuerySees(*static_cast<const ColliderProxy*>(proxy)->collider, layerMask, triggers);
    // One visible member lets the whole body through. With members on layers 8 and 9 and a mask of
    // 1 << 9, the body passes here, and a hit on the layer 8 member is refused later by the
    // callback.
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
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!world || !(maxDistance > 0.0f) || ray.direction() == Vector3::zero) return false;
    const float length = std::min(maxDistance, MAX_RAY_DISTANCE);
    const btVector3 from = ToBt(ray.origin());
    // Long rays look near first: the nearest hit within the first stretch is the nearest of all, and a short
    // ray visits a small part of the broadphase. Ground probes, which start a few metres up and reach far
    // down for the odd gap, nearly always end there.
    const float stretches[] = {std::min(length, NEAR_RAY_STRETCH), length};
    for (float stretch : stretches) {
        const btVector3 to = ToBt(ray.GetPoint(stretch));
        // Each pass needs a new callback, because fractions are relative to that pass's own end
        // point.
        ClosestHit callback(*world, from, to, layerMask, triggers);
        RayRunner(from, to, callback).Run(*world, layerMask);
        if (callback.hasHit() && callback.collider) {
            // The caller's hit is written only on success; after a miss it still holds what it
            // held before.
            hit.point = FromBt(callback.m_hitPointWorld);
            hit.normal = FromBt(callback.m_hitNormalWorld).normalized();
            // The fraction is of this stretch, not of the full length: 0.25 on the 8 metre stretch
            // is 2 metres.
            hit.distance = callback.m_closestHitFraction * stretch;
            hit.collider = callback.collider;
            return true;
        }
        if (stretch >= length) break;
    }
    return false;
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
    // One pass over the full length, as every hit is wanted and a near stretch would save nothing.
    const btVector3 to = ToBt(ray.GetPoint(length));
    AllHits callback(*world, from, to, layerMask, triggers);
    RayRunner(from, to, callback).Run(*world, layerMask);
    // Hits arrive in visiting order, so they are sorted from near to far; those at equal distance
    // have no fixed order among them.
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
    // A zero or negative radius becomes a tiny sphere, so the call then acts as a test of nearly a
    // single point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, maxResults,
                   triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& rotation, int layerMask, int maxResults,
                                           QueryTriggerInteraction triggers) {
    btBoxShape box(ToBt(Vector3::Max(halfExtents, Vector3(1e-4f, 1e-4f, 1e-4f))));
    // Without a margin the corners are not rounded off in the contact test.
    box.setMargin(0.0f);
    return Overlap(box, btTransform(ToBt(rotation.normalized()), ToBt(center)), layerMask, maxResults,
                   triggers);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* world = World()) world->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* world = World();
    // Without an engine the answer is false, the same as for a pair that is not ignored.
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
