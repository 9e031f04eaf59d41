/*
 * Builds a mesh by appending vertices, texture coordinates and triangle indices, with the larger
 * shapes made from quads and triangles. Shapes add to the same mesh until Finish, so one mesh can
 * hold several. Faces don't share vertices, which keeps their edges sharp when Finish works out
 * the normals.
 */
#include "app/level/RoadMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace zorbel {

// Positions and texture coordinates grow together, so one index fits both lists.
std::uint32_t RoadMeshBuilder::Vertex(const Vector3& position, float u, float v) {
    m_mesh->vertices.push_back(position);
    m_mesh->uv.push_back(Vector2(u, v));
    return static_cast<std::uint32_t>(m_mesh->vertices.size() - 1);
}

// Indices aren't checked: they must come from Vertex calls made since the last Finish.
void RoadMeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m_mesh->triangles.insert(m_mesh->triangles.end(), {a, b, c});
}

void RoadMeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const std::uint32_t ia = Vertex(a, 0, 0), ib = Vertex(b, 0, 1), ic = Vertex(c, 1, 1),
                        id = Vertex(d, 1, 0);
    Triangle(ia, ib, ic);
    Triangle(ia, ic, id);
}

void RoadMeshBuilder::DoubleQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    Quad(a, b, c, d);
    // The reversed order faces the other way. Its separate vertices keep the two opposite normals
    // from cancelling out.
    Quad(a, d, c, b);
}

void RoadMeshBuilder::Box(const Vector3& base, const Vector3& size) {
    const Vector3 h = size * 0.5f;
    const float x0 = base.x - h.x, x1 = base.x + h.x;
    const float y0 = base.y, y1 = base.y + size.y;
    const float z0 = base.z - h.z, z1 = base.z + h.z;
    // Each face clockwise seen from outside.
    Quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}); // top
    Quad({x0, y0, z1}, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}); // bottom
    Quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}); // back (-z)
    Quad({x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}); // front (+z)
    Quad({x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}); // left (-x)
    Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}); // right (+x)
}

namespace {
Vector3 Around(const Vector3& base, float radius, int i, int sides, float y) {
    // Angle 0 points along +z and grows towards +x: with 4 sides, i = 1 is 90 degrees, at x =
    // radius. An i equal to `sides` comes back round to the first point.
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
    return {base.x + radius * std::sin(a), base.y + y, base.z + radius * std::cos(a)};
}
} // namespace

void RoadMeshBuilder::Prism(const Vector3& base, float radius, float height, int sides) {
    sides = std::max(3, sides);
    const Vector3 top = base + Vector3(0.0f, height, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const Vector3 a0 = Around(base, radius, i, sides, 0.0f),
                      a1 = Around(base, radius, i + 1, sides, 0.0f);
        const Vector3 b0 = Around(base, radius, i, sides, height),
                      b1 = Around(base, radius, i + 1, sides, height);
        // Angles grow clockwise seen from above, so a0 -> a1 -> b1 -> b0 faces outward.
        Quad(a0, a1, b1, b0);
        // The caps get new vertices instead of reusing the wall's, so their normals stay vertical.
        const std::uint32_t c = Vertex(top), p = Vertex(b0), q = Vertex(b1);
        Triangle(c, p, q);
        const std::uint32_t f = Vertex(base), r = Vertex(a0), s = Vertex(a1);
        // The order is reversed from the top cap, because the floor is seen from below.
        Triangle(f, s, r);
    }
}

void RoadMeshBuilder::Cone(const Vector3& base, float radius, float height, int sides) {
    sides = std::max(3, sides);
    const Vector3 tip = base + Vector3(0.0f, height, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const Vector3 a0 = Around(base, radius, i, sides, 0.0f),
                      a1 = Around(base, radius, i + 1, sides, 0.0f);
        const std::uint32_t t = Vertex(tip), p = Vertex(a0), q = Vertex(a1);
        Triangle(p, q, t);
        const std::uint32_t f = Vertex(base), r = Vertex(a0), s = Vertex(a1);
        Triangle(f, s, r);
    }
}

std::shared_ptr<Mesh> RoadMeshBuilder::Finish() {
    m_mesh->RecalculateNormals();
    std::shared_ptr<Mesh> done = std::move(m_mesh);
    // The move leaves m_mesh null, so a new empty mesh of the same name must replace it before the
    // builder is used again.
    m_mesh = std::make_shared<Mesh>(done->name());
    return done;
}

} // namespace zorbel
