#pragma once

#include "engine/physics/Collider.h"

namespace zorbel {

/// A capsule collider: `height` end to end (caps included) along local axis `direction` (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
public:
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center);
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    float height() const { return m_height; }
    void SetHeight(float height);
    int direction() const { return m_direction; }
    /// Axis 0, 1 or 2; anything else is logged and ignored.
    void SetDirection(int direction);

    ColliderShape shape() const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace zorbel
