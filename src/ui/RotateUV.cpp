/*
 * Builds a texture rotation about a pivot and writes it to the material, once in Start and then
 * per frame if asked. Write keeps the matrix in m_matrix even when there is no renderer.
 */
#include "ui/RotateUV.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/render/Renderer.h"

namespace zorbel {

Matrix4x4 RotateUV::RotationMatrix(float angle, const Vector2& pivot) {
    // Applied right to left: pivot to origin, turn, move back. With pivot (0.5, 0.5) and 90
    // degrees, (1, 0.5) becomes (0.5, 1).
    return Matrix4x4::Translate(Vector3(pivot.x, pivot.y, 0.0f)) *
           Matrix4x4::Rotate(Quaternion::Euler(Vector3(0.0f, 0.0f, angle))) *
           Matrix4x4::Translate(Vector3(-pivot.x, -pivot.y, 0.0f));
}

void RotateUV::Write(float angle) {
    m_matrix = RotationMatrix(angle, pivot);
    // Materials hold vectors, not matrices: the 2D part goes in as its two rows.
    if (Renderer* renderer = GetComponent<Renderer>()) {
        renderer->material().SetVector(
            "_TextureRotation", Vector4(m_matrix(0, 0), m_matrix(0, 1), m_matrix(0, 2), m_matrix(0, 3)));
        renderer->material().SetVector(
            "_TextureRotationRow1", Vector4(m_matrix(1, 0), m_matrix(1, 1), m_matrix(1, 2), m_matrix(1, 3)));
    }
}

void RotateUV::Start() {
    // Here the speed is used as a plain angle: at 30 the texture starts turned by 30 degrees and
    // stays so unless updateRotation is set.
    Write(rotateSpeedAngle);
}

void RotateUV::Update() {
    if (updateRotation) Write(Time::time() * rotateSpeedAngle);
}

} // namespace zorbel
