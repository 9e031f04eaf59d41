#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace zorbel {

/// Grows a mesh from simple pieces (quads, boxes, prisms, cones) for the road and the placeholder scenery.
/// Triangles are clockwise seen from the front, as Mesh wants.
class RoadMeshBuilder {
public:
    explicit RoadMeshBuilder(std::string name) : m_mesh(std::make_shared<Mesh>(std::move(name))) {}

    /// Index of a new vertex.
    std::uint32_t Vertex(const Vector3& position, float u = 0.0f, float v = 0.0f);
    /// One triangle, clockwise seen from its front.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// A quad a-b-c-d, clockwise seen from its front, with its own four vertices (flat shaded).
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
    /// A quad seen from both sides.
    void DoubleQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
    /// An axis-aligned box standing on `base` (its bottom centre), `size` wide, tall and deep.
    void Box(const Vector3& base, const Vector3& size);
    /// A closed upright prism of `sides` faces standing on `base`.
    void Prism(const Vector3& base, float radius, float height, int sides);
    /// An upright cone of `sides` faces standing on `base`, with its floor.
    void Cone(const Vector3& base, float radius, float height, int sides);

    std::size_t vertexCount() const { return m_mesh->vertices.size(); }
    /// The finished mesh, with normals; the builder is left empty.
    std::shared_ptr<Mesh> Finish();

private:
    std::shared_ptr<Mesh> m_mesh;
};

} // namespace zorbel
