// The collider components and the Bullet shapes built from them.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace zorbel {

namespace {
constexpr float MIN_EXTENT = 1e-4f;  // Bullet misbehaves with shapes of no size
constexpr float MESH_MARGIN = 0.01f; // thin, so bodies rest close to the drawn road

// Returns null when no engine is current, so a collider disabled or changed at that point does
// nothing instead of failing; every caller has to test the result.
PhysicsWorld* WorldIfAny() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<PhysicsWorld>() : nullptr;
}

Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
} // namespace

// ---------------------------------------------------------------- Collider

Collider::~Collider() = default;

void Collider::OnEnable() {
    if (shape().kind == ColliderShape::Kind::None) return; // a plain Collider only carries the trigger flag
    Engine::Current().GetSystem<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = WorldIfAny()) world->RemoveCollider(*this);
}

// Without a proxy there is nothing to rebuild: BuildShape reads the fields through shape() when
// the collider joins, so settings made before enabling are picked up then.
void Collider::ShapeChanged() {
    if (!m_proxy) return;
    if (PhysicsWorld* world = WorldIfAny()) world->ColliderChanged(*this);
}

Bounds Collider::bounds() const {
    PhysicsWorld* world = WorldIfAny();
    if (!m_proxy || !world) return {};
    // A setter only marks the shape as changed, so the pending work is done first; otherwise the
    // box could be that of the old shape.
    world->backend().Resolve();
    return m_proxy ? world->backend().BoundsOf(*m_proxy) : Bounds();
}

// The walk starts at the collider's own object, so a body there wins over one on a parent. A
// disabled body does not end the search: with a disabled one on the child and an enabled one on
// the parent, the parent's is returned.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled())
            return body;
    return nullptr;
}

// ---------------------------------------------------------------- the shapes

void BoxCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}
// Negative and zero sizes are stored as given; BuildShape takes the magnitude and raises each half
// extent to at least MIN_EXTENT.
void BoxCollider::SetSize(const Vector3& size) {
    m_size = size;
    ShapeChanged();
}
ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = m_center;
    s.size = m_size;
    return s;
}

void SphereCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}
void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}
ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = m_center;
    s.radius = m_radius;
    return s;
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int direction) {
    // A refused value returns before the field is written, so the old axis stays and no rebuild is
    // asked for.
    if (direction < 0 || direction > 2) {
        Log::Warning(
            Log::Cat("CapsuleCollider on '", name(), "': direction must be 0, 1 or 2, got ", direction));
        return;
    }
    m_direction = direction;
    ShapeChanged();
}
ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = m_center;
    s.radius = m_radius;
    s.height = m_height;
    s.direction = m_direction;
    return s;
}

void MeshCollider::SetSharedMesh(const Mesh& mesh) {
    SetTriangles(mesh.vertices, mesh.triangles);
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    // Fresh data is filled and swapped in at the end rather than edited in place, because copies
    // of this collider may share the old triangles and must keep them.
    auto data = std::make_shared<Data>();
    // Integer division rounds down to full triangles: 8 indices give 8 / 3 * 3 = 6, and the last 2
    // are dropped.
    const std::size_t whole = indices.size() / 3 * 3;
    if (whole != indices.size())
        Log::Warning(
            Log::Cat("MeshCollider on '", name(), "': ", indices.size() % 3, " trailing indices dropped"));
    data->indices.reserve(whole);
    std::size_t dropped = 0;
    // One bad index drops its whole triangle, so the stored list stays a multiple of three and
    // Bullet never gets an index past the vertex array.
    for (std::size_t i = 0; i < whole; i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size()) {
            ++dropped;
            continue;
        }
        data->indices.insert(data->indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (dropped > 0)
        Log::Error(Log::Cat("MeshCollider on '", name(), "': ", dropped,
                            " triangles point past the vertices, dropped"));
    // Moved only now, since the range checks above need the size of the list.
    data->vertices = std::move(vertices);
    m_data = std::move(data);
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    // These point into m_data and hold only until SetTriangles replaces it, so a caller should
    // copy what it needs at once, as BuildShape does.
    s.vertices = &m_data->vertices;
    s.indices = &m_data->indices;
    return s;
}

// ---------------------------------------------------------------- Bullet shapes

void BulletWorld::BuildShape(ColliderProxy& proxy) {
    proxy.shapeDirty = false;
    // The order matters: the Bullet shape refers to the mesh interface, which in turn points into
    // the two vectors, so the user goes before what it uses.
    proxy.shape.reset();
    proxy.mesh.reset();
    proxy.meshVertices.clear();
    proxy.meshIndices.clear();

    const ColliderShape s = proxy.collider->shape();
    // The object's scale is baked in when the shape is built.
    const Vector3 scale = Abs(proxy.collider->transform()->lossyScale());
    // The centre scales with the object: (0, 1, 0) under a scale of (1, 2, 1) gives an offset of 2
    // along y. The rotation stays identity because a capsule's axis is chosen by its Bullet class
    // below.
    proxy.offset = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(s.center, scale)));
    // A sphere cannot be stretched along one axis, so it takes the largest scale: radius 0.5 under
    // (1, 3, 2) becomes 1.5.
    const float widest = std::max({scale.x, scale.y, scale.z});

    switch (s.kind) {
    case ColliderShape::Kind::None:
        break;
    case ColliderShape::Kind::Box: {
        Vector3 half = Vector3::Max(Abs(Vector3::Scale(s.size, scale)) * 0.5f,
                                    Vector3(MIN_EXTENT, MIN_EXTENT, MIN_EXTENT));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The default margin would round off the corners of small boxes (coins, pickups).
        box->setMargin(std::min(box->getMargin(), std::min({half.x, half.y, half.z}) * 0.5f));
        proxy.shape = std::move(box);
        break;
    }
    case ColliderShape::Kind::Sphere:
        proxy.shape = std::make_unique<btSphereShape>(std::max(std::abs(s.radius) * widest, MIN_EXTENT));
        break;
    case ColliderShape::Kind::Capsule: {
        // The axis indexes the scale below, so it is held to 0..2 whatever shape() reported.
        const int axis = std::clamp(s.direction, 0, 2);
        // The radius follows the larger scale of the two axes across the capsule. Radius 0.5 and
        // height 2 along y under (1, 2, 3) give a radius of 1.5 and a straight part of 2 * 2 - 3 =
        // 1. When the caps alone exceed the height, the straight part is 0 and a sphere remains.
        float across = 0.0f;
        for (int i = 0; i < 3; ++i)
            if (i != axis) across = std::max(across, scale[i]);
        const float radius = std::max(std::abs(s.radius) * across, MIN_EXTENT);
        // Bullet's capsule height is the straight part between the caps.
        const float straight = std::max(std::abs(s.height) * scale[axis] - 2.0f * radius, 0.0f);
        if (axis == 0)
            proxy.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
        else if (axis == 1)
            proxy.shape = std::make_unique<btCapsuleShape>(radius, straight);
        else
            proxy.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        // Leaves the shape null, as for Kind::None, so code that uses a proxy's shape must allow
        // for one without.
        if (!s.vertices || !s.indices || s.indices->size() < 3) {
            Log::Warning(Log::Cat("MeshCollider on '", proxy.collider->name(), "' has no triangles"));
            break;
        }
        proxy.meshVertices.reserve(s.vertices->size() * 3);
        for (const Vector3& v : *s.vertices) {
            Vector3 scaled = Vector3::Scale(v, scale);
            proxy.meshVertices.insert(proxy.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
        }
        proxy.meshIndices.assign(s.indices->begin(), s.indices->end());
        // Bullet keeps these pointers and copies nothing, so the proxy's vectors must not change
        // while the shape lives. The strides are the bytes from one triangle or vertex to the
        // next, three values each.
        proxy.mesh = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(proxy.meshIndices.size() / 3), proxy.meshIndices.data(),
            3 * static_cast<int>(sizeof(int)), static_cast<int>(s.vertices->size()),
            proxy.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
        // Building the shape also builds its box tree over all triangles, which makes rebuilding a
        // large mesh costly; the flag asks for the compressed form of that tree.
        auto shape = std::make_unique<btBvhTriangleMeshShape>(proxy.mesh.get(), true);
        shape->setMargin(MESH_MARGIN);
        proxy.shape = std::move(shape);
        break;
    }
    }
}

Bounds BulletWorld::BoundsOf(const ColliderProxy& proxy) const {
    btVector3 lo, hi;
    if (proxy.object) {
        proxy.shape->getAabb(proxy.object->getWorldTransform(), lo, hi);
    } else if (proxy.member) {
        const BodyProxy& b = *proxy.member;
        // The members stand in compound child order, so the position found here is also the index
        // of the child transform.
        auto it = std::find(b.members.begin(), b.members.end(), &proxy);
        // While the compound waits for a rebuild the positions may not match its children, so an
        // empty box is returned instead of another collider's.
        if (it == b.members.end() || b.membersDirty) return {};
        int child = static_cast<int>(it - b.members.begin());
        proxy.shape->getAabb(b.body->getWorldTransform() * b.compound.getChildTransform(child), lo, hi);
    } else {
        return {};
    }
    Bounds bounds;
    bounds.SetMinMax(FromBt(lo), FromBt(hi));
    return bounds;
}

} // namespace zorbel
