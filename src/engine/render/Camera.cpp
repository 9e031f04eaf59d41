/*
 * Turns a camera's settings, its transform and the screen size into projection and view matrices,
 * and converts points between world, viewport and pixel space. The projection and both viewport
 * conversions take their angle from verticalFieldOfView(), so picking matches the picture when the
 * aspect limit narrows the view. The pixel versions just scale the viewport ones by the screen
 * size. Awake registers the camera with the RenderSystem, whose list main() and allCameras()
 * search, skipping cameras that are not active and enabled.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace zorbel {

// Each setting is copied by name, so a new field must be added here or copies silently get its
// default.
Camera::Camera(const Camera& other)
    : Component(other), m_fieldOfView(other.m_fieldOfView), m_near(other.m_near), m_far(other.m_far),
      m_layerCullDistances(other.m_layerCullDistances), m_cullingMask(other.m_cullingMask),
      m_backgroundColor(other.m_backgroundColor), m_clearFlags(other.m_clearFlags), m_depth(other.m_depth),
      m_aspectLimit(other.m_aspectLimit) {}

void Camera::SetFieldOfView(float degrees) {
    m_fieldOfView = Mathf::Clamp(degrees, 1e-3f, 179.0f);
}

float Camera::verticalFieldOfView() const {
    const float wide = aspect();
    if (m_aspectLimit <= 0.0f || wide <= m_aspectLimit) return m_fieldOfView;
    // Scaling the tangent by limit / aspect keeps the width fixed. With 90 degrees, limit 2 and
    // aspect 4, the half tangent goes from 1 to 0.5, giving about 53.1 degrees; the half width per
    // unit of depth stays 0.5 * 4 = 2.
    const float tanHalf = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad) * m_aspectLimit / wide;
    return 2.0f * std::atan(tanHalf) * Mathf::Rad2Deg;
}

void Camera::SetNearClipPlane(float distance) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(distance > 0.0f)) {
        Log::Warning(Log::Cat("Camera near plane ", distance, " ignored: it must be above 0"));
        return;
    }
    m_near = distance;
}

void Camera::SetFarClipPlane(float distance) {
    if (!(distance > 0.0f)) {
        Log::Warning(Log::Cat("Camera far plane ", distance, " ignored: it must be above 0"));
        return;
    }
    m_far = distance;
}

float Camera::CullDistanceForLayer(int layer) const {
    if (layer < 0 || layer >= LAYER_COUNT) return m_far;
    float d = m_layerCullDistances[static_cast<std::size_t>(layer)];
    // With a far plane of 1000, a layer distance of 200 gives 200, while 0 or 5000 gives 1000.
    return d > 0.0f ? std::min(d, m_far) : m_far;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::projectionMatrix() const {
    // A near plane at or past the far one would make a degenerate matrix: keep a sliver of depth.
    float farPlane = std::max(m_far, m_near * 1.001f);
    return Matrix4x4::Perspective(verticalFieldOfView(), aspect(), m_near, farPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // The game's frame is left-handed with +z forward; OpenGL's eye space looks down -z.
    Matrix4x4 flip = Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));
    // The inverse takes the world into the camera's frame first; the flip must come after it, on
    // the left, to negate z there.
    return flip * Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one).inverse();
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const float tanHalf = std::tan(verticalFieldOfView() * 0.5f * Mathf::Deg2Rad);
    // With a half tangent of 1 and aspect 2, viewport (1, 0.5) at depth 10 lands 20 to the right,
    // level with the camera.
    Vector3 local((v.x * 2.0f - 1.0f) * tanHalf * aspect() * v.z, (v.y * 2.0f - 1.0f) * tanHalf * v.z, v.z);
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& pixel) const {
    return ViewportToWorldPoint(Vector3(pixel.x / static_cast<float>(pixelWidth()),
                                        pixel.y / static_cast<float>(pixelHeight()), pixel.z));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float tanHalf = std::tan(verticalFieldOfView() * 0.5f * Mathf::Deg2Rad);
    // On the camera's own plane there is no projection: report the centre rather than infinities.
    const float depth = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    // Behind the camera the negative depth mirrors x and y, so callers must check the sign of z
    // before using them.
    return {0.5f + local.x / (depth * tanHalf * aspect()) * 0.5f, 0.5f + local.y / (depth * tanHalf) * 0.5f,
            local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Ray Camera::ScreenPointToRay(const Vector3& pixel) const {
    Vector3 onNear = ScreenToWorldPoint(Vector3(pixel.x, pixel.y, m_near));
    return Ray(onNear, onNear - transform()->position());
}

Camera* Camera::main() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : engine->GetSystem<RenderSystem>().cameras()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return out;
    for (Camera* camera : engine->GetSystem<RenderSystem>().cameras())
        if (camera->isActiveAndEnabled()) out.push_back(camera);
    // Stable, so cameras of equal depth keep their order in the RenderSystem's list.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::Awake() {
    Engine::Current().GetSystem<RenderSystem>().Register(this);
}

} // namespace zorbel
