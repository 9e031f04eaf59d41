#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace zorbel {

/// Flat-shaded, vertex-coloured solids for the level map's landscape and markers: every face its own
/// vertices, so the facets catch the light.
class MapMeshBuilder {
public:
    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);
    /// Corners clockwise seen from the front.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color);
    void Box(const Vector3& center, const Vector3& size, const Color& color);
    /// Standing on `base` along +y; a zero top radius makes a cone.
    void Frustum(const Vector3& base, float bottomRadius, float topRadius, float height, int segments,
                 const Color& color);
    /// A low-poly ball.
    void Ball(const Vector3& center, const Vector3& radii, int segments, const Color& color);

    bool empty() const { return m_vertices.empty(); }
    std::shared_ptr<Mesh> Build(const std::string& name) const;

private:
    std::vector<Vector3> m_vertices;
    std::vector<Color> m_colors;
};

} // namespace zorbel
