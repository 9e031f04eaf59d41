#pragma once

#include "engine/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace zorbel {

/// Spins a material's texture about a pivot (rolling signs, wheels): writes "_TextureRotation", the matrix
/// translate(pivot) × rotate-about-z(angle) × translate(−pivot), at start and, while `updateRotation`, every
/// frame with the angle growing at `rotateSpeedAngle` degrees a second since the game started.
class RotateUV : public Component {
public:
    float rotateSpeedAngle = 30.0f;
    Vector2 pivot{0.5f, 0.5f};
    bool updateRotation = false;

    /// The matrix for an angle in degrees.
    static Matrix4x4 RotationMatrix(float angle, const Vector2& pivot);
    /// The matrix last written.
    const Matrix4x4& textureRotation() const { return m_matrix; }

    void Start() override;
    void Update() override;

private:
    void Write(float angle);
    Matrix4x4 m_matrix;
};

} // namespace zorbel
