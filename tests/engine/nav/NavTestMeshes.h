#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"

namespace zorbel::navtest {

/// Vertices and polygons ready for NavMeshData::Build.
struct MeshInput {
    std::vector<Vector3> vertices;
    std::vector<NavMeshPolygon> polygons;
};

// The verges' areas of the test road (the engine only knows area 0).
inline constexpr int LEFT_AREA = 8;
inline constexpr int RIGHT_AREA = 9;

// A road along +z: the left verge x -8..-5 (area 8), two lanes -5..0 and 0..5 (area 0), the right verge 5..8
// (area 9); rows of `step` metres from z = 0 to `length`, the surface rising `slope` metres per metre of z.
inline constexpr float COLUMNS[] = {-8.0f, -5.0f, 0.0f, 5.0f, 8.0f};
inline constexpr int COLUMN_AREAS[] = {LEFT_AREA, NavMesh::WALKABLE_AREA, NavMesh::WALKABLE_AREA, RIGHT_AREA};

inline MeshInput RoadStrip(float length, float step = 10.0f, float slope = 0.0f, bool clockwise = true) {
    MeshInput input;
    const int rows = static_cast<int>(length / step + 0.5f);
    for (int r = 0; r <= rows; ++r)
        for (float x : COLUMNS)
            input.vertices.emplace_back(x, slope * step * r, step * r);
    const int perRow = static_cast<int>(std::size(COLUMNS));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + 1 < perRow; ++c) {
            const int a = r * perRow + c; // near left corner
            NavMeshPolygon quad{{a, a + perRow, a + perRow + 1, a + 1}, COLUMN_AREAS[c]};
            if (!clockwise) quad.vertices = {a, a + 1, a + perRow + 1, a + perRow};
            input.polygons.push_back(quad);
        }
    return input;
}

inline int AreaBit(int area) {
    return 1 << area;
}
inline constexpr int ROAD_MASK = 1 << NavMesh::WALKABLE_AREA;
inline constexpr int VERGE_MASK = (1 << LEFT_AREA) | (1 << RIGHT_AREA);

} // namespace zorbel::navtest
