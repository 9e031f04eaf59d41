#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineContext.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace zorbel {

enum class Space { World, Self };

/// Placement of a game object: local position, rotation and scale relative to its parent, and the hierarchy.
/// World values are computed from the parents on demand. Every game object has exactly one, made with it.
class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// Euler angles in degrees, each read back in 0..360.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    /// Scale in the world, ignoring any shear a rotated parent may add.
    Vector3 lossyScale() const;

    // Local placement.
    const Vector3& localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position) {
        m_localPosition = position;
        Touch();
    }
    const Quaternion& localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation) {
        m_localRotation = rotation.normalized();
        Touch();
    }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& angles) {
        m_localRotation = Quaternion::Euler(angles);
        Touch();
    }
    const Vector3& localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale) {
        m_localScale = scale;
        Touch();
    }

    /// Changes whenever this transform's or any parent's placement changes (a stamp from the engine's one
    /// counter, so a value is never seen twice): caches of world placement compare it instead of recomputing.
    std::uint64_t changeStamp() const {
        std::uint64_t stamp = m_stamp;
        for (const Transform* p = m_parent; p; p = p->m_parent)
            stamp = p->m_stamp > stamp ? p->m_stamp : stamp;
        return stamp;
    }

    // Axes in the world.
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    /// Turns the object so that its forward axis points along `direction`.
    void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Rotation and scale.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) {
        LookAt(target.position(), worldUp);
    }

    // Hierarchy.
    Transform* parent() const { return m_parent; }
    /// Re-parents; `worldPositionStays` keeps the world placement, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// The child at `index`, or null (logged) for a bad index.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    /// A child by name, or by a path of names separated by '/' ("Body/Wheel"); null when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

protected:
    bool CanDisable() const override { return false; }

private:
    friend class GameObject;
    friend class Engine;
    friend class RenderSystem;

    void Touch() {
        // The first change since the renderer last looked goes in the log, so renderers that sleep out of
        // every camera's reach are woken by what moved rather than by checking each of them every frame.
        if (m_stamp <= m_book->touchMark) {
            m_touchIndex = m_book->touched.size();
            m_book->touched.push_back(this);
        }
        m_stamp = ++m_book->transformStamp;
    }
    /// The list a transform sits in: its parent's children, or its scene's roots (null: neither).
    static std::vector<Transform*>* SiblingsOf(Transform* t);
    // The engine's book holds the stamp counter and the change log (every transform belongs to an engine).
    EngineBook* m_book;
    std::uint64_t m_stamp;
    std::size_t m_touchIndex = 0; // where this sits in the change log, while m_stamp is past the log's mark
    mutable Matrix4x4 m_worldMatrix;
    mutable std::uint64_t m_worldMatrixStamp = 0;
    // The local placement as a matrix, kept while m_stamp stands: a moving parent's children reuse theirs.
    mutable Matrix4x4 m_localMatrix;
    mutable std::uint64_t m_localMatrixStamp = 0;
    // Renderers on this object that culling has put to sleep.
    std::uint32_t m_cullSleepers = 0;

    Vector3 m_localPosition = Vector3::zero;
    Quaternion m_localRotation = Quaternion::identity;
    Vector3 m_localScale = Vector3::one;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
};

} // namespace zorbel
