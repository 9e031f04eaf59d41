#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace zorbel {

/// Builds flat-shaded, vertex-coloured meshes out of simple closed solids. Every solid is placed by the
/// current transform; each face gets its own vertices so the lighting shows the facets.
class MeshBuilder {
public:
    /// Placement applied to every solid added from now on (identity at first). Mirroring is allowed.
    void SetTransform(const Matrix4x4& transform) { m_transform = transform; }
    void SetTransform(const Vector3& position, const Quaternion& rotation = Quaternion::identity,
                      const Vector3& scale = Vector3::one) {
        m_transform = Matrix4x4::TRS(position, rotation, scale);
    }
    void ResetTransform() { m_transform = Matrix4x4::identity; }
    const Matrix4x4& transform() const { return m_transform; }
    /// Texture coordinate given to every vertex from now on (the palette slot a face reads). A mesh whose
    /// builder never set one has no texture coordinates at all.
    void SetUV(const Vector2& uv) {
        m_uv = uv;
        m_hasUV = true;
    }

    /// One triangle, clockwise seen from its front. Degenerate triangles are dropped.
    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);
    /// One triangle with a colour at each corner, blended across it (shadows, pools of light, glows).
    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& ca, const Color& cb,
                  const Color& cc);
    /// One flat quad, corners clockwise seen from its front.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color);

    /// Axis-aligned (before the transform) box.
    void Box(const Vector3& center, const Vector3& size, const Color& color);
    /// A box whose top face has its own size (x, z) and is shifted by topShift (x, z): tanks, cabins, roofs.
    void TaperedBox(const Vector3& center, const Vector3& bottomSize, const Vector2& topSize,
                    const Vector2& topShift, const Color& color);
    /// A ramp: full height at the back (-z), down to nothing at the front (+z).
    void Wedge(const Vector3& center, const Vector3& size, const Color& color);
    /// A cylinder or truncated cone standing on baseCenter along +y; a zero radius makes a point.
    void Frustum(const Vector3& baseCenter, float bottomRadius, float topRadius, float height, int segments,
                 const Color& color);
    void Cylinder(const Vector3& baseCenter, float radius, float height, int segments, const Color& color) {
        Frustum(baseCenter, radius, radius, height, segments, color);
    }
    void Cone(const Vector3& baseCenter, float radius, float height, int segments, const Color& color) {
        Frustum(baseCenter, radius, 0.0f, height, segments, color);
    }
    /// A cylinder lying along x (axles, wheels), centred on center.
    void CylinderX(const Vector3& center, float radius, float width, int segments, const Color& color);
    /// A cylinder lying along z (exhausts, bottles on their side), centred on center.
    void CylinderZ(const Vector3& center, float radius, float length, int segments, const Color& color);
    /// A box of cross-section (thickness.x, thickness.y) running from one point to another: limbs, forks,
    /// struts.
    void Strut(const Vector3& from, const Vector3& to, const Vector2& thickness, const Color& color);
    /// A cylinder running from one point to another: trunks, poles, pipes.
    void Pipe(const Vector3& from, const Vector3& to, float radius, int segments, const Color& color,
              float endRadius = -1.0f);
    /// A low-poly ellipsoid; `jitter` (0 = none) pushes each vertex in or out by up to that fraction,
    /// drawn from `seed`, for rocks and snow heaps.
    void Sphere(const Vector3& center, const Vector3& radii, int segments, int rings, const Color& color,
                float jitter = 0.0f, std::uint32_t seed = 0);
    /// A simple polygon in the xy plane (either winding) extruded along z by depth, centred on z = 0.
    void Extrude(const std::vector<Vector2>& profile, float depth, const Color& color);
    /// A side view in the zy plane (z forward, y up) extruded across x by width: car bodies.
    void ExtrudeSide(const std::vector<Vector2>& sideProfile, float width, const Color& color);

    /// Another mesh's triangles, placed by the current transform, each in the colour (and texture
    /// coordinate) of its first corner.
    void Append(const Mesh& mesh);

    int triangleCount() const { return static_cast<int>(m_triangles.size() / 3); }
    bool empty() const { return m_triangles.empty(); }

    /// The mesh built so far, with normals and colours filled in.
    std::shared_ptr<Mesh> Build(const std::string& name) const;

    /// Triangles (index triples into the polygon) covering a simple polygon; empty for fewer than three
    /// points.
    static std::vector<int> Triangulate(const std::vector<Vector2>& polygon);

private:
    void Emit(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
        Emit(a, b, c, color, color, color);
    }
    void Emit(const Vector3& a, const Vector3& b, const Vector3& c, const Color& ca, const Color& cb,
              const Color& cc);
    /// Side quads between two equal-length rings of points plus caps; the solids share it.
    void Loft(const std::vector<Vector3>& bottom, const std::vector<Vector3>& top, const Color& color);

    Matrix4x4 m_transform = Matrix4x4::identity;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uvs;
    std::vector<std::uint32_t> m_triangles;
    Vector2 m_uv;
    bool m_hasUV = false;
};

} // namespace zorbel
