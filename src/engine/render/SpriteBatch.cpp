/*
 * Collects overlay geometry as one flat vertex list plus runs that say which texture covers which
 * stretch of it. Both drawing methods add whole slots of six vertices, which keeps the run
 * positions, counted in quads, in step with the list.
 */
#include "engine/render/SpriteBatch.h"

namespace zorbel {

void SpriteBatch::Draw(const std::shared_ptr<Texture>& texture, const Rect& s, const Rect& uv,
                       const Color& c) {
    // Must come before the vertices are added, since quadCount() is then the new run's first quad.
    if (m_runs.empty() || m_runs.back().texture != texture) m_runs.push_back({texture, quadCount(), 0});
    ++m_runs.back().quadCount;
    const Vertex a{s.x, s.y, uv.x, uv.y, c.r, c.g, c.b, c.a};
    const Vertex b{s.xMax(), s.y, uv.xMax(), uv.y, c.r, c.g, c.b, c.a};
    const Vertex d{s.xMax(), s.yMax(), uv.xMax(), uv.yMax(), c.r, c.g, c.b, c.a};
    const Vertex e{s.x, s.yMax(), uv.x, uv.yMax(), c.r, c.g, c.b, c.a};
    m_vertices.insert(m_vertices.end(), {a, b, d, d, e, a});
}

void SpriteBatch::DrawTriangles(const std::shared_ptr<Texture>& texture, const Vertex* vertices,
                                std::size_t count) {
    count -= count % 3;
    if (count == 0) return;
    // Rounds up to whole slots: 9 vertices take 2 slots, and 3 copies of the last vertex fill the
    // list up to 12.
    const std::size_t quads = (count + 5) / 6;
    if (m_runs.empty() || m_runs.back().texture != texture) m_runs.push_back({texture, quadCount(), 0});
    m_runs.back().quadCount += quads;
    m_vertices.insert(m_vertices.end(), vertices, vertices + count);
    if (count % 6 != 0) m_vertices.insert(m_vertices.end(), 3, vertices[count - 1]);
}

void SpriteBatch::Clear() {
    m_vertices.clear();
    m_runs.clear();
}

} // namespace zorbel
