#pragma once

// Private to the physics .cpp files: the only header that sees Bullet. Nothing outside src/engine/physics
// includes it.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace zorbel {

class BulletWorld;
class PhysicsWorld;
class Transform;
struct BodyProxy;

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
/// The world pose of a transform (scale is baked into the shapes instead).
btTransform PoseOf(const Transform& transform);

/// Bodies, and the standalone objects that ride them, collide with everything; static colliders with bodies.
constexpr int BODY_GROUP = btBroadphaseProxy::DefaultFilter;
constexpr int STATIC_GROUP = btBroadphaseProxy::StaticFilter;

inline bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

/// A pair of colliders by instance id, the smaller first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;
inline PairKey IdPair(const Collider& a, const Collider& b) {
    auto x = a.GetInstanceID(), y = b.GetInstanceID();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

/// What a Bullet object's user pointer points at: one collider, or a body and its colliders.
struct PhysicsProxy {
    enum class Kind { Collider, Body };
    explicit PhysicsProxy(Kind k) : kind(k) {}
    Kind kind;
};

/// A collider in the world: its shape, and either its own collision object or a place in a body's compound.
struct ColliderProxy : PhysicsProxy {
    explicit ColliderProxy(Collider& c) : PhysicsProxy(Kind::Collider), collider(&c) {}
    Collider* collider;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> mesh; // triangles behind a mesh shape
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    btTransform offset = btTransform::getIdentity(); // the shape's centre in the object's frame
    std::unique_ptr<btCollisionObject> object;       // standalone: a collider without a body, or a trigger
    BodyProxy* attached = nullptr;                   // the body it belongs to, if any
    BodyProxy* member = nullptr;                     // the body whose compound holds the shape
    std::uint64_t placedStamp = 0; // the transform stamp the standalone object was last placed at
    // Rays find a standalone object through the tree of its layer (a still one), or among the objects that
    // ride bodies (one made while it had a body), which are tested one by one.
    btDbvtNode* rayLeaf = nullptr;
    int rayLayer = -1;
    bool riding = false;
    bool trigger = false;
    bool shapeDirty = true;
    bool concaveWarned = false;
};

/// A Rigidbody in the world: a Bullet body whose shape is the compound of its member colliders.
struct BodyProxy : PhysicsProxy {
    explicit BodyProxy(Rigidbody& r) : PhysicsProxy(Kind::Body), rigidbody(&r) {}
    Rigidbody* rigidbody;
    btDefaultMotionState motion;
    btCompoundShape compound{false};
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> members; // by compound child index
    bool membersDirty = true;
    // The transform pose last written by (or read into) the simulation, to notice the game moving the body.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
};

/// A CharacterJoint in the world: its Bullet constraint while both of its bodies are in the world.
struct JointProxy {
    explicit JointProxy(CharacterJoint& j) : joint(&j) {}
    CharacterJoint* joint;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyProxy* body = nullptr;      // the joint's own body, while the constraint exists
    BodyProxy* connected = nullptr; // the body it hangs from; null for the world
    bool hadConnected = false;      // it hung from a body once: that body gone, the joint holds nothing
};

/// The body behind a Bullet object: the body itself, or the body a standalone object rides; null for none.
inline const BodyProxy* BodyBehind(const btCollisionObject* object) {
    auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
    if (proxy->kind == PhysicsProxy::Kind::Body) return static_cast<const BodyProxy*>(proxy);
    return static_cast<const ColliderProxy*>(proxy)->attached;
}

/// Lets pairs of kinematic bodies (and bodies against static colliders) make contacts, and applies the
/// layer matrix and ignored pairs before the narrow phase.
class ZorbelDispatcher : public btCollisionDispatcher {
public:
    ZorbelDispatcher(btCollisionConfiguration* config, BulletWorld& world)
        : btCollisionDispatcher(config), m_world(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    BulletWorld& m_world;
};

/// Bullet's world, minus the per-step re-boxing of every static collider: a level has thousands that never
/// move, so SyncIn re-boxes a standalone collider only when its transform changed, and the step re-boxes
/// bodies.
class ZorbelDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
};

/// The Bullet side of PhysicsWorld. Its code is split by concern: set-up and the engine-facing side in
/// PhysicsWorld.cpp, membership (colliders, bodies, their proxies and ray trees) in PhysicsMembership.cpp,
/// filtering (layers, ignored pairs, the broadphase callback) in PhysicsFilter.cpp, and the step with its
/// contact collection and dispatch in PhysicsStep.cpp. Shapes are built in Colliders.cpp, queries run in
/// Physics.cpp.
class BulletWorld {
public:
    explicit BulletWorld(PhysicsWorld& owner);
    ~BulletWorld();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    void ApplySettings(BodyProxy& body);
    void SetGravity(const Vector3& gravity);
    void Forget(const Component& component);
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    /// Joints holding something together now (for tests and counts).
    std::size_t activeJointCount() const;
    void MarkShapeDirty(ColliderProxy& proxy);

    /// Builds what changed since the last call: shapes, compounds, membership.
    void Resolve();
    /// Resolve, then push moved transforms into the simulation.
    void SyncIn();
    void Step(float dt);

    bool ShouldCollide(const btCollisionObject* a, const btCollisionObject* b) const;
    /// The collider behind a hit on an object; `child` is the compound child index (ignored for others).
    Collider* ColliderOf(const btCollisionObject* object, int child) const;
    /// Whether a query with this mask and trigger rule may see the collider.
    static bool QuerySees(const Collider& collider, int layerMask, QueryTriggerInteraction triggers);
    /// Cheap first test of an object for a query: false only when no collider behind it can pass.
    bool QueryMaySee(const btCollisionObject* object, int layerMask, QueryTriggerInteraction triggers) const;

    btDiscreteDynamicsWorld& world() { return *m_world; }
    Bounds BoundsOf(const ColliderProxy& proxy) const;

    // What a ray may hit, without the whole broadphase: the standalone colliders of each layer in a tree
    // of their boxes, and, one by one, the bodies and the standalone objects that ride them.
    /// Brings the layer trees up to date with layers changed since the last call.
    void RefreshRayLayers();
    const btDbvt& RayTree(int layer) const { return m_rayTrees[static_cast<std::size_t>(layer)]; }
    const std::vector<std::unique_ptr<BodyProxy>>& bodies() const { return m_bodies; }
    const std::vector<ColliderProxy*>& ridingObjects() const { return m_riding; }
    /// The tree walks' stack, kept between rays for its memory.
    btAlignedObjectArray<const btDbvtNode*>& rayStack() { return m_rayStack; }

    /// Filtering by collider pair (IgnoreCollision) and by layer pair (IgnoreLayerCollision, layers 0..31).
    void SetPairIgnored(const Collider& a, const Collider& b, bool ignore);
    bool PairIgnored(const Collider& a, const Collider& b) const;
    void SetLayersCollide(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

private:
    // The contact tables. Each step's pairs are sorted by key into a table that is kept from step to step
    // (two of them take turns), so a step rebuilds no map and allocates nothing once the tables have grown.
    struct PairState {
        PairKey key;
        Ref<Collider> a, b; // a has the smaller instance id
        bool trigger = false;
        Vector3 relativeVelocity; // a's velocity minus b's
        // Its points in the table's (or dispatch frame's) contacts; none for a trigger. Normals point from b
        // toward a.
        std::uint32_t firstContact = 0;
        std::uint32_t contactCount = 0;
    };
    /// Touching pairs, sorted by key, with their contact points side by side in one array.
    struct PairTable {
        std::vector<PairState> pairs;
        std::vector<ContactPoint> contacts;
        void Clear() {
            pairs.clear();
            contacts.clear();
        }
    };
    /// One touching point as the step finds it, before the points are grouped into pairs.
    struct TouchPoint {
        PairKey key;
        std::uint32_t order; // in the order found: the points of a pair keep it
        bool swap;           // the manifold's first object holds b
        Collider* a;
        Collider* b;
        const btCollisionObject* objA; // the manifold's objects, as it holds them
        const btCollisionObject* objB;
        ContactPoint contact; // normal from b toward a
    };
    enum class Phase { Enter, Stay, Exit };
    struct PairEvent {
        PairState pair; // its contacts are the frame's
        Phase phase;
    };
    /// What one dispatch works from: its own copy of the events, and the buffers each message is built in.
    /// A hook may step the world again (or destroy what the tables hold), so every level of nesting has a
    /// frame of its own; each is kept for the next dispatch at that depth.
    struct DispatchFrame {
        std::vector<PairEvent> events;
        std::vector<ContactPoint> contacts;
        std::vector<Ref<Component>> listeners;
        Collision collision;
    };

    void ResolveMembers();
    void BuildShape(ColliderProxy& proxy);
    void Detach(ColliderProxy& proxy);
    void Attach(ColliderProxy& proxy);
    void RebuildCompound(BodyProxy& body);
    void PlaceOnRayTree(ColliderProxy& proxy);
    void TakeOffRayTree(ColliderProxy& proxy);
    void AddBodyToWorld(BodyProxy& body);
    /// Makes the constraints of joints whose bodies are all in the world.
    void BuildJoints();
    /// Takes the constraints off every joint that holds this body (it is leaving the world).
    void ReleaseJoints(const BodyProxy& body);
    void ReleaseJoint(JointProxy& joint);
    BodyProxy* FindOwner(const Collider& collider) const;
    int LayerOf(const btCollisionObject* object) const;
    void CollectContacts(PairTable& into);
    void QueueEvents(const PairTable& before, const PairTable& now, DispatchFrame& frame) const;
    void Dispatch(DispatchFrame& frame, const PairEvent& event);

    PhysicsWorld& m_owner;
    std::unique_ptr<btDefaultCollisionConfiguration> m_config;
    std::unique_ptr<ZorbelDispatcher> m_dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;

    std::vector<std::unique_ptr<ColliderProxy>> m_colliders; // in the order they joined
    std::vector<std::unique_ptr<BodyProxy>> m_bodies;
    std::vector<std::unique_ptr<JointProxy>> m_joints;
    bool m_jointsPending = false;   // a joint waits for its constraint
    bool m_membershipDirty = false; // a body came or went: every collider's owner is looked up again
    bool m_dirty = false;           // something waits for Resolve
    std::array<std::uint32_t, 32> m_layerCollides;        // bit j of row i: layers i and j collide
    std::set<PairKey> m_ignored;                          // colliders told not to collide
    PairTable m_pairs;                                    // touching after the last step
    PairTable m_next;                                     // the step's pairs as they are found
    std::vector<TouchPoint> m_touches;                    // the step's points as they are found
    std::vector<std::unique_ptr<DispatchFrame>> m_frames; // by depth of nested dispatches
    std::size_t m_dispatchDepth = 0;
    std::array<btDbvt, 32> m_rayTrees;    // standalone colliders that ride no body, by layer
    std::vector<ColliderProxy*> m_riding; // standalone objects made for colliders with a body
    std::uint64_t m_rayLayerChanges = 0;  // GameObject::layerChanges() when the trees were last checked
    btAlignedObjectArray<const btDbvtNode*> m_rayStack;
};

} // namespace zorbel
