#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class Rigidbody;
struct ColliderProxy;

/// What a collider's shape is, in the collider's own frame; the physics world builds its shapes from this.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::None;
    Vector3 center;
    Vector3 size;                                        // box
    float radius = 0.0f;                                 // sphere, capsule
    float height = 0.0f;                                 // capsule, end to end
    int direction = 1;                                   // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr;      // mesh
    const std::vector<std::uint32_t>* indices = nullptr; // mesh, three per triangle
};

/// A shape that takes part in contacts. A trigger reports overlaps (OnTrigger*) instead of colliding.
/// A collider with a Rigidbody on its object or a parent moves with that body; one without stays where its
/// transform puts it (moved objects are followed before each step). The object's scale is read when the shape
/// is built (on enabling, or when a shape setting changes). A plain Collider has no shape and is left out of
/// the world.
class Collider : public Component {
public:
    Collider() = default;
    /// Copies the tunables only (for instantiating templates); the copy joins the world on its own.
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}
    ~Collider() override;

    bool isTrigger = false;

    /// The world-space box around the shape; empty when the collider takes no part in the world.
    Bounds bounds() const;
    /// The enabled Rigidbody on this object or the nearest parent that carries one; null when none.
    Rigidbody* attachedRigidbody() const;

    /// The shape to build; derived colliders describe theirs.
    virtual ColliderShape shape() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Tells the world that shape() changed, so the shape is rebuilt before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class BulletWorld;
    ColliderProxy* m_proxy = nullptr; // set while the collider is in the world
};

} // namespace zorbel
