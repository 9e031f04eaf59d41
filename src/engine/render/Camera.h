#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// A perspective camera: what it sees decides what is drawn and which renderers count as visible, with or
/// without a window. It looks along its transform's forward axis (+z), y up; screen pixels count from the
/// bottom-left corner of the screen.
class Camera : public Component {
public:
    static constexpr int LAYER_COUNT = 32;

    /// What the camera clears before drawing.
    enum class ClearFlags { SolidColor, Depth, Nothing };

    Camera() = default;
    Camera(const Camera& other);

    /// Vertical field of view in degrees (clamped to 1e-3..179 when set).
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    /// On screens wider than this width-over-height (0: no limit), the view keeps the width it has at this
    /// shape and loses height instead of gaining width, so a very wide screen does not stretch the edges of
    /// the picture like a fisheye.
    float fieldOfViewAspectLimit() const { return m_aspectLimit; }
    void SetFieldOfViewAspectLimit(float aspect) { m_aspectLimit = aspect > 0.0f ? aspect : 0.0f; }
    /// The vertical field of view the picture has on the current screen: fieldOfView(), narrowed beyond the
    /// aspect limit.
    float verticalFieldOfView() const;
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance);

    /// Per-layer draw distance along the view direction; 0 means the far plane. Larger than the far plane
    /// changes nothing.
    const std::array<float, LAYER_COUNT>& layerCullDistances() const { return m_layerCullDistances; }
    void SetLayerCullDistances(const std::array<float, LAYER_COUNT>& distances) {
        m_layerCullDistances = distances;
    }
    /// The distance at which a renderer on `layer` stops being drawn (the far plane unless a layer distance
    /// is nearer).
    float CullDistanceForLayer(int layer) const;

    /// Layers drawn, one bit per layer (all by default).
    std::int32_t cullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::int32_t mask) { m_cullingMask = mask; }

    const Color& backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }
    ClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(ClearFlags flags) { m_clearFlags = flags; }
    /// Drawing order: lower depth first, so a higher one draws on top.
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }

    /// The screen's size in pixels and its width over height.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    /// OpenGL-convention projection of the current field of view, aspect and clip planes.
    Matrix4x4 projectionMatrix() const;
    /// World to the camera's OpenGL-convention space (looking down -z), the transform's scale ignored.
    Matrix4x4 worldToCameraMatrix() const;

    /// The ray from the near plane through a screen pixel (z ignored).
    Ray ScreenPointToRay(const Vector3& pixel) const;
    /// Pixel position of a world point; z is its depth in world units in front of the camera (negative
    /// behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// Like WorldToScreenPoint with x and y in 0..1 across the screen.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// The world point at viewport x, y (0..1) and depth z in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// The world point at pixel x, y and depth z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& pixel) const;

    /// The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    /// Every enabled camera, in drawing order.
    static std::vector<Camera*> allCameras();

    void Awake() override;

private:
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    std::array<float, LAYER_COUNT> m_layerCullDistances{};
    std::int32_t m_cullingMask = -1;
    Color m_backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    ClearFlags m_clearFlags = ClearFlags::SolidColor;
    float m_depth = 0.0f;
    float m_aspectLimit = 0.0f;
};

} // namespace zorbel
