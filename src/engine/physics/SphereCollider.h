#pragma once

#include "engine/physics/Collider.h"

namespace zorbel {

/// A sphere collider of `radius` around `center` in the object's frame.
class SphereCollider : public Collider {
public:
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center);
    float radius() const { return m_radius; }
    void SetRadius(float radius);

    ColliderShape shape() const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

} // namespace zorbel
