#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace zorbel {

/// Screen-space quads for the 2D overlay (HUD, menus), drawn after the 3D scene in the order they were
/// added. Consecutive quads with the same texture form one run, and each run is one draw call, so a caller
/// that groups by texture (an atlas) draws its whole overlay in a few calls.
class SpriteBatch {
public:
    /// One corner of a quad: pixel position, texture coordinate, colour.
    struct Vertex {
        float x, y;
        float u, v;
        float r, g, b, a;
    };
    /// Quads [firstQuad, firstQuad + quadCount) share a texture (null: plain colour).
    struct Run {
        std::shared_ptr<Texture> texture;
        std::size_t firstQuad;
        std::size_t quadCount;
    };
    static constexpr int VERTICES_PER_QUAD = 6; // two triangles, so runs draw without an index buffer

    /// A textured quad over `screen` pixels, showing the `uv` part of the texture, tinted by `color`.
    void Draw(const std::shared_ptr<Texture>& texture, const Rect& screen, const Rect& uv = Rect(0, 0, 1, 1),
              const Color& color = Color::white);
    /// A plain coloured quad.
    void DrawRect(const Rect& screen, const Color& color) { Draw(nullptr, screen, Rect(0, 0, 1, 1), color); }
    /// Free-form triangles (UI meshes: sliced, filled, clipped); `count` vertices, three per triangle. Each
    /// pair of triangles takes one quad's slot (an odd one out is padded with an empty triangle).
    void DrawTriangles(const std::shared_ptr<Texture>& texture, const Vertex* vertices, std::size_t count);

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<Run>& runs() const { return m_runs; }
    std::size_t quadCount() const { return m_vertices.size() / VERTICES_PER_QUAD; }
    bool empty() const { return m_vertices.empty(); }
    void Clear();

private:
    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs;
};

} // namespace zorbel
