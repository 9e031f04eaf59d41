#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace zorbel {

/// One corner of a UI mesh: position in the element's local units (origin at its pivot), texture
/// coordinate and colour.
struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::white;
};

/// The triangles a UI graphic fills when the canvas rebuilds it (what the graphic looks like, before it is
/// placed on the screen). Kept by the graphic between rebuilds, so its memory is reused.
class UIMesh {
public:
    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    /// Appends a vertex; its index is the previous vertexCount().
    void AddVert(const Vector2& position, const Color& color, const Vector2& uv) {
        m_vertices.push_back({position, uv, color});
    }
    void AddVert(const UIVertex& vertex) { m_vertices.push_back(vertex); }
    void AddTriangle(int a, int b, int c) {
        m_indices.push_back(static_cast<std::uint32_t>(a));
        m_indices.push_back(static_cast<std::uint32_t>(b));
        m_indices.push_back(static_cast<std::uint32_t>(c));
    }
    /// Four corners in the order bottom-left, top-left, top-right, bottom-right, as two triangles.
    void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
        const int k = vertexCount();
        AddVert(bl), AddVert(tl), AddVert(tr), AddVert(br);
        AddTriangle(k, k + 1, k + 2);
        AddTriangle(k + 2, k + 3, k);
    }
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    int triangleCount() const { return static_cast<int>(m_indices.size() / 3); }
    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    std::vector<UIVertex>& vertices() { return m_vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace zorbel
