/*
 * Collects coloured triangles from simple solids and turns them into a mesh. Every shape ends in
 * Triangle, directly or through Quad, so the vertex and colour lists grow together and stay the
 * same length. Shapes add up in one builder until Build copies the lists out; it leaves them
 * untouched, so a later Build holds the earlier shapes too. Corners must run clockwise seen from
 * outside, as the winding decides which way a face looks.
 */
#include "menus/levelmap/MapMeshBuilder.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace zorbel {

void MapMeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
    m_vertices.insert(m_vertices.end(), {a, b, c});
    m_colors.insert(m_colors.end(), {color, color, color});
}

void MapMeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                          const Color& color) {
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

void MapMeshBuilder::Box(const Vector3& c, const Vector3& size, const Color& color) {
    const Vector3 h = size * 0.5f;
    // Corners 0 to 3 lie on the -z side and 4 to 7 on the +z side in the same order, so corner i +
    // 4 is straight behind corner i.
    const Vector3 p[8] = {{c.x - h.x, c.y - h.y, c.z - h.z}, {c.x + h.x, c.y - h.y, c.z - h.z},
                          {c.x + h.x, c.y + h.y, c.z - h.z}, {c.x - h.x, c.y + h.y, c.z - h.z},
                          {c.x - h.x, c.y - h.y, c.z + h.z}, {c.x + h.x, c.y - h.y, c.z + h.z},
                          {c.x + h.x, c.y + h.y, c.z + h.z}, {c.x - h.x, c.y + h.y, c.z + h.z}};
    Quad(p[0], p[3], p[2], p[1], color); // -z
    Quad(p[5], p[6], p[7], p[4], color); // +z
    Quad(p[4], p[7], p[3], p[0], color); // -x
    Quad(p[1], p[2], p[6], p[5], color); // +x
    Quad(p[3], p[7], p[6], p[2], color); // +y
    Quad(p[4], p[0], p[1], p[5], color); // -y
}

void MapMeshBuilder::Frustum(const Vector3& base, float bottomRadius, float topRadius, float height,
                             int segments, const Color& color) {
    const Vector3 top = base + Vector3(0, height, 0);
    for (int i = 0; i < segments; ++i) {
        // Each step covers an equal slice of the circle: with 6 segments, step 0 runs from 0 to 60
        // degrees and step 5 ends at 360, meeting the first edge again.
        const float a0 = Mathf::PI * 2.0f * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = Mathf::PI * 2.0f * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        const Vector3 b0 = base + d0 * bottomRadius, b1 = base + d1 * bottomRadius;
        const Vector3 t0 = top + d0 * topRadius, t1 = top + d1 * topRadius;
        if (topRadius > 0.0f) {
            Quad(b0, t0, t1, b1, color);
            Triangle(top, t1, t0, color);
        } else {
            // At a zero top radius t0 and t1 both fall on the tip, so one triangle makes the side
            // and no cap is needed: 2 triangles per segment with the base, against 4 for a cut-off
            // cone.
            Triangle(b0, top, b1, color);
        }
        Triangle(base, b0, b1, color);
    }
}

void MapMeshBuilder::Ball(const Vector3& c, const Vector3& r, int segments, const Color& color) {
    // At least two rings, or there would be no vertices between the poles; 3 segments would
    // otherwise give just 1.
    const int rings = std::max(2, segments / 2);
    auto at = [&](int ring, int seg) {
        const float v = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);
        const float u = Mathf::PI * 2.0f * static_cast<float>(seg) / static_cast<float>(segments);
        return Vector3(c.x + r.x * std::sin(v) * std::cos(u), c.y - r.y * std::cos(v),
                       c.z + r.z * std::sin(v) * std::sin(u));
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int seg = 0; seg < segments; ++seg) {
            const Vector3 a = at(ring, seg), b = at(ring + 1, seg), d = at(ring, seg + 1),
                          e = at(ring + 1, seg + 1);
            // On the first ring a and d meet at the bottom pole, and on the last b and e meet at
            // the top, so the triangle that would have no area is left out. With 8 segments and 4
            // rings that makes 8 + 16 + 16 + 8 = 48 triangles.
            if (ring > 0) Triangle(a, b, d, color);
            if (ring < rings - 1) Triangle(d, b, e, color);
        }
}

std::shared_ptr<Mesh> MapMeshBuilder::Build(const std::string& name) const {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->vertices = m_vertices;
    mesh->colors = m_colors;
    mesh->triangles.resize(m_vertices.size());
    // No vertex is shared, so the indices simply count up and each face gets its own normal.
    for (std::size_t i = 0; i < m_vertices.size(); ++i)
        mesh->triangles[i] = static_cast<std::uint32_t>(i);
    mesh->uv.assign(m_vertices.size(), Vector2::zero);
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace zorbel
