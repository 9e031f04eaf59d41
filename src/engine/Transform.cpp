/*
 * Places objects in the world by walking up the parent chain: local values are stored, world
 * getters combine them with the parents', and world setters convert back to local before storing.
 * Changes of placement go through Touch, which takes a new stamp from the engine's shared counter;
 * a cached world matrix is stale once the highest stamp on the chain differs from its own.
 * Re-parenting also keeps sibling lists, scene roots and active state in step.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace zorbel {

// While this first stamp is past the log's mark, Touch adds no log entry, so m_touchIndex may
// still be 0 with another transform at that place.
Transform::Transform() : m_book(&EngineContext::Current().book), m_stamp(++m_book->transformStamp) {}

Transform::~Transform() {
    // Changed since the log was read: it may sit in the log, at the place it noted.
    std::vector<Transform*>& touched = m_book->touched;
    // The comparison with `this` guards against an index that was never noted. The entry is
    // nulled, not erased, so the places other transforms noted stay right; readers of the log must
    // expect nulls.
    if (m_stamp > m_book->touchMark && m_touchIndex < touched.size() && touched[m_touchIndex] == this)
        touched[m_touchIndex] = nullptr;
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& position) {
    // Where a parent's scale is 0 on an axis, the inverse yields 0 there, so the requested
    // position cannot be reached on that axis.
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(position) : position;
    Touch();
}

Quaternion Transform::rotation() const {
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves parent * local = rotation for local; normalizing keeps rounding errors from building
    // up over repeated turns.
    m_localRotation =
        (m_parent ? Quaternion::Inverse(m_parent->rotation()) * rotation : rotation).normalized();
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    if (!m_parent) return m_localScale;
    return Vector3::Scale(m_parent->lossyScale(), m_localScale);
}

namespace {
// The product of two affine matrices (bottom rows 0 0 0 1), which every placement is.
Matrix4x4 AffineProduct(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        const float* bc = &b.m[col * 4];
        for (int row = 0; row < 3; ++row)
            r.m[col * 4 + row] = a.m[row] * bc[0] + a.m[4 + row] * bc[1] + a.m[8 + row] * bc[2];
    }
    // Only b's last column ends in 1, so a's translation is added to that column alone.
    r.m[12] += a.m[12];
    r.m[13] += a.m[13];
    r.m[14] += a.m[14];
    r.m[15] = 1.0f;
    return r;
}
} // namespace

const Matrix4x4& Transform::localToWorldMatrix() const {
    // Kept until this transform or a parent changes: culling and drawing ask for it many times a frame.
    const std::uint64_t stamp = changeStamp();
    // With an own stamp of 5 and a parent's of 9 the chain's stamp is 9. If the parent then moves
    // and gets 12, the world matrix is rebuilt but the local one, still at 5, is reused. The
    // returned reference is to the cache, so a later rebuild changes what it shows.
    if (stamp != m_worldMatrixStamp) {
        if (m_localMatrixStamp != m_stamp) {
            m_localMatrix = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
            m_localMatrixStamp = m_stamp;
        }
        m_worldMatrix =
            m_parent ? AffineProduct(m_parent->localToWorldMatrix(), m_localMatrix) : m_localMatrix;
        m_worldMatrixStamp = stamp;
    }
    return m_worldMatrix;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 p = m_localRotation * Vector3::Scale(m_localScale, point) + m_localPosition;
    return m_parent ? m_parent->TransformPoint(p) : p;
}

namespace {
// An axis scaled to 0 maps back to 0 instead of infinity.
float SafeInverse(float v) {
    return v != 0.0f ? 1.0f / v : 0.0f;
}
Vector3 InverseScale(const Vector3& s) {
    return {SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z)};
}
} // namespace

// Undoes TransformPoint in reverse order, outermost parent first. With no parent, position
// (1,0,0), no rotation and scale 2, the point (5,0,0) gives (5 - 1) / 2 = 2 on x.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    Vector3 p = m_parent ? m_parent->InverseTransformPoint(point) : point;
    return Vector3::Scale(InverseScale(m_localScale),
                          Quaternion::Inverse(m_localRotation) * (p - m_localPosition));
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 v = m_localRotation * Vector3::Scale(m_localScale, vector);
    return m_parent ? m_parent->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    Vector3 v = m_parent ? m_parent->InverseTransformVector(vector) : vector;
    return Vector3::Scale(InverseScale(m_localScale), Quaternion::Inverse(m_localRotation) * v);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self turns the step by the rotation but does not scale it, so its length is in world units.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // A delta on the right turns about the object's own axes; on the left, as below, about the
        // world's.
        m_localRotation = (m_localRotation * delta).normalized();
        Touch();
    } else
        SetRotation(delta * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion delta = Quaternion::AngleAxis(angle, axis);
    // Half a turn about the y axis through the origin takes (1,0,0) to (-1,0,0); the same delta
    // then turns the object itself.
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // A squared length, so about 1e-6 units: a target that close gives no usable direction and the
    // rotation is kept.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error(Log::Cat("Transform child out of bounds: ", index, " of ", childCount(), " on ", name()));
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

// Takes the first live child that matches each part and does not go back: if the first "Body" has
// no "Wheel", a second "Body" is not tried. An empty path gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->m_children) {
            if (child->name() == part && !child->gameObject()->IsDestroying()) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// Counts a transform as its own child, which is how SetParent also refuses an object as its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

std::vector<Transform*>* Transform::SiblingsOf(Transform* t) {
    if (t->m_parent) return &t->m_parent->m_children;
    Scene* scene = t->gameObject()->scene();
    return scene ? &scene->m_roots : nullptr;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = SiblingsOf(const_cast<Transform*>(this));
    if (!siblings) return 0;
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* siblings = SiblingsOf(this);
    if (!siblings) return;
    auto it = std::find(siblings->begin(), siblings->end(), this);
    if (it == siblings->end()) return;
    siblings->erase(it);
    // Clamped after the removal, so the index is the final place: moving A to 5 in {A, B, C}
    // clamps to 2 and gives {B, C, A}. SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, this);
    Engine::Current().MarkHierarchyDirtyFor(gameObject());
}

void Transform::SetAsLastSibling() {
    const std::vector<Transform*>* siblings = SiblingsOf(this);
    if (siblings) SetSiblingIndex(static_cast<int>(siblings->size()));
}

void Transform::DetachChildren() {
    // A copy, since SetParent removes each child from m_children during the loop.
    auto children = m_children;
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error(Log::Cat("Can't parent ", name(), " under its own child ", parent->name()));
        return;
    }
    GameObject* go = gameObject();
    // Read before m_parent changes, as these are computed through the old parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    // SiblingsOf goes by m_parent, so the old list must be left before the new parent is set.
    if (std::vector<Transform*>* oldSiblings = SiblingsOf(this)) std::erase(*oldSiblings, this);
    m_parent = parent;
    Touch();
    Scene* scene = parent ? parent->gameObject()->scene() : go->scene();
    if (parent)
        parent->m_children.push_back(this);
    else if (scene)
        scene->m_roots.push_back(this);
    if (scene != go->scene()) {
        // The subtree follows its new parent into that scene.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->m_scene = scene;
            stack.insert(stack.end(), t->m_children.begin(), t->m_children.end());
        }
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        // A world scale of 4 under a parent scaled 2 becomes a local scale of 2.
        m_localScale = Vector3::Scale(worldScale, InverseScale(parentScale));
        Touch();
    }
    Engine& engine = Engine::Current();
    engine.MarkHierarchyDirtyFor(go);
    // A new root has no parent to switch it off, so it counts as under an active one.
    if (!go->isTemplate())
        engine.RefreshActive(go, parent ? parent->gameObject()->activeInHierarchy() : true);
}

} // namespace zorbel
