#pragma once

#include "engine/physics/Collider.h"

namespace zorbel {

/// A box collider: `size` on each local axis, centred at `center` in the object's frame.
class BoxCollider : public Collider {
public:
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const { return m_size; }
    void SetSize(const Vector3& size);

    ColliderShape shape() const override;

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::one;
};

} // namespace zorbel
