#include "engine/math/Vector3.h"

namespace zorbel {

namespace {

// Below this squared length a vector has no usable direction (magnitude 1e-5, as normalized()).
constexpr float NO_DIRECTION_SQR = 1e-10f;

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 helper = Mathf::Abs(v.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(v, helper).normalized();
}

} // namespace

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = delta.magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    if (from.sqrMagnitude() <= NO_DIRECTION_SQR || to.sqrMagnitude() <= NO_DIRECTION_SQR) return 0.0f;
    // atan2 of |cross| and dot stays precise for nearly parallel vectors, where acos does not.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA * lengthA <= NO_DIRECTION_SQR || lengthB * lengthB <= NO_DIRECTION_SQR) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float angle = std::atan2(Cross(dirA, dirB).magnitude(), Dot(dirA, dirB));
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    if (angle < 1e-5f) return dirA * length;

    // Unit vector perpendicular to dirA in the plane of the turn; for opposite vectors any plane will do.
    Vector3 ortho = dirB - dirA * Dot(dirA, dirB);
    ortho = ortho.sqrMagnitude() > 1e-12f ? ortho.normalized() : AnyPerpendicular(dirA);
    const float turned = angle * t;
    return (dirA * std::cos(turned) + ortho * std::sin(turned)) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& originalTarget, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 change = ClampMagnitude(current - originalTarget, maxSpeed * smoothTime);
    const Vector3 target = current - change;

    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Stop on the target rather than stepping past it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero;
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.sqrMagnitude() > NO_DIRECTION_SQR ? normal.normalized() : forward;
    tangent = ProjectOnPlane(tangent, normal);
    tangent = tangent.sqrMagnitude() > NO_DIRECTION_SQR ? tangent.normalized() : AnyPerpendicular(normal);
}

} // namespace zorbel
