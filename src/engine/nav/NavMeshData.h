#pragma once

#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"

namespace zorbel {

/// One convex polygon of a navigation mesh's input: indices into the vertex list, and its area.
struct NavMeshPolygon {
    std::vector<int> vertices;
    int area = 0;
};

/// A built navigation mesh: area-tagged convex polygons, ready for nearest-point queries.
///
/// Copies share the same built mesh (it never changes once built), so components holding one copy cheaply.
class NavMeshData {
public:
    /// Most vertices one polygon can have.
    static constexpr int MAX_POLYGON_VERTICES = 6;

    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&);
    NavMeshData& operator=(const NavMeshData&);
    NavMeshData(NavMeshData&&) noexcept;
    NavMeshData& operator=(NavMeshData&&) noexcept;

    /// Builds the mesh from world-space vertices and polygons (3 to 6 vertices each, convex, not vertical,
    /// area 0 to 15). Bad input is logged and refused: the result is false and the mesh built before stays.
    bool Build(const std::vector<Vector3>& vertices, const std::vector<NavMeshPolygon>& polygons);
    /// Drops the mesh.
    void Clear();

    bool isEmpty() const { return m_impl == nullptr; }
    int polygonCount() const;
    /// The box around every polygon; empty when there is no mesh.
    Bounds bounds() const;

    /// The nearest point within `maxDistance` on a polygon of an area in `areaMask`; see
    /// NavMesh::SamplePosition. On a miss `hit` is left alone.
    bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                        int areaMask) const;

private:
    struct Impl;
    std::shared_ptr<const Impl> m_impl;
};

} // namespace zorbel
