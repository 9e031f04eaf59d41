#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace zorbel {

class Mesh;

/// A collider made of triangles (roads, ramps, level geometry). Meant for objects without a moving body.
class MeshCollider : public Collider {
public:
    /// Copies the triangles of a mesh (its vertices and index triples).
    void SetSharedMesh(const Mesh& mesh);
    /// Uses these triangles: three indices per triangle into `vertices`. Bad indices are logged and dropped.
    void SetTriangles(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vector3>& vertices() const { return m_data->vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_data->indices; }

    ColliderShape shape() const override;

private:
    // Shared between copies of a template: the triangles never change after they are set.
    struct Data {
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> indices;
    };
    std::shared_ptr<const Data> m_data = std::make_shared<Data>();
};

} // namespace zorbel
