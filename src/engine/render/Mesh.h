#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// Triangles in memory: positions with optional normals, texture coordinates and vertex colours, and index
/// triples (clockwise seen from the front, as the engine's left-handed frame wants). The renderer uploads it when
/// it first draws it; colliders and the navigation mesh read the same arrays.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;

    /// Bounds of the vertices (zero-sized at the origin for an empty mesh).
    Bounds bounds() const;
    /// Fills `normals` with area-weighted vertex normals of the triangles.
    void RecalculateNormals();
    /// False (with the reason) when indices point past the vertices or the optional arrays have the wrong size.
    bool Validate(std::string* reason = nullptr) const;
    /// Bumped by the code that edits the arrays, so the renderer knows to upload again.
    std::uint32_t version = 0;

private:
    std::string m_name;
};

} // namespace zorbel
