#include "engine/render/gl/GlSkyRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/render/gl/GlShaders.h"

namespace zorbel {

namespace {

// Grid of the sky's colours across the screen: few columns (the horizon runs across), many rows (the
// gradient runs up).
constexpr int COLUMNS = 7;
constexpr int ROWS = 25;
// The sun: a solid disc, then a glow ring fading out to this many times the disc's radius.
constexpr int SUN_SEGMENTS = 20;
constexpr float GLOW_REACH = 5.0f;

} // namespace

Color GlSkyRenderer::SkyColor(const RenderSettings::Values& s, const Vector3& direction) {
    const float rise = Mathf::Clamp01(direction.y / std::max(s.skyHeight, 1e-3f));
    // Most of the change close to the horizon, as a real sky does.
    const float t = std::sqrt(rise);
    return Color::Lerp(s.skyHorizon, s.skyTop, t);
}

bool GlSkyRenderer::Init(bool es) {
    if (!m_program.Build("Sky", glshaders::SKY_VERTEX, glshaders::SKY_FRAGMENT, es)) return false;
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ebo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    // Indices: the grid's quads, then the sun's fan and ring (the sun's vertices follow the grid's).
    std::vector<std::uint32_t> indices;
    for (int row = 0; row + 1 < ROWS; ++row)
        for (int col = 0; col + 1 < COLUMNS; ++col) {
            const auto a = static_cast<std::uint32_t>(row * COLUMNS + col), b = a + 1,
                       c = a + static_cast<std::uint32_t>(COLUMNS), d = c + 1;
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    m_gridIndices = static_cast<int>(indices.size());
    const auto sun = static_cast<std::uint32_t>(ROWS * COLUMNS);
    for (std::uint32_t i = 0; i < SUN_SEGMENTS; ++i) {
        const std::uint32_t next = (i + 1) % SUN_SEGMENTS;
        const std::uint32_t inner = sun + 1 + i, innerNext = sun + 1 + next;
        const std::uint32_t outer = inner + SUN_SEGMENTS, outerNext = innerNext + SUN_SEGMENTS;
        indices.insert(indices.end(),
                       {sun, inner, innerNext, inner, outer, outerNext, inner, outerNext, innerNext});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return true;
}

int GlSkyRenderer::Draw(const RenderFrame& frame, const RenderFrame::View& view) {
    const RenderSettings::Values& s = frame.settings;
    if (!s.sky || !m_vao) return 0;
    const Matrix4x4 unproject = (view.projection * view.view).inverse();
    m_vertices.clear();
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLUMNS; ++col) {
            const float x = -1.0f + 2.0f * static_cast<float>(col) / (COLUMNS - 1);
            const float y = -1.0f + 2.0f * static_cast<float>(row) / (ROWS - 1);
            const Vector3 far = unproject.MultiplyPoint(Vector3(x, y, 1.0f));
            const Color c = SkyColor(s, (far - view.position).normalized());
            m_vertices.push_back({x, y, c.r, c.g, c.b, 1.0f});
        }

    // The sun, where it is in front of the camera: a disc and a glow, in screen units.
    bool sun = false;
    if (s.sunSize > 0.0f && frame.hasLight) {
        const Vector3 toSun = -frame.lightDirection.normalized();
        const Matrix4x4 viewProjection = view.projection * view.view;
        const Vector4 clip = viewProjection * Vector4(view.position + toSun * 1000.0f, 1.0f);
        if (clip.w > 0.0f) {
            const Vector2 centre(clip.x / clip.w, clip.y / clip.w);
            // The disc's radius on screen: its angle against the vertical field of view (projection(1, 1) is
            // 1 / tan of half of it).
            const float radius = std::tan(s.sunSize * 0.5f * Mathf::Deg2Rad) * view.projection(1, 1);
            const float aspect = view.projection(1, 1) / std::max(view.projection(0, 0), 1e-6f);
            const Color core = s.sunColor;
            m_vertices.push_back({centre.x, centre.y, core.r, core.g, core.b, 1.0f});
            for (int ring = 0; ring < 2; ++ring) {
                const float r = ring == 0 ? radius : radius * GLOW_REACH;
                const Color c = ring == 0 ? core * 0.85f : Color::black;
                for (int i = 0; i < SUN_SEGMENTS; ++i) {
                    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / SUN_SEGMENTS;
                    m_vertices.push_back({centre.x + std::cos(a) * r / aspect, centre.y + std::sin(a) * r,
                                          c.r, c.g, c.b, 1.0f});
                }
            }
            sun = true;
        }
    }
    Upload(m_vertices);

    glUseProgram(m_program.id());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(m_vao);
    glDrawElements(GL_TRIANGLES, m_gridIndices, GL_UNSIGNED_INT, nullptr);
    int calls = 1;
    if (sun) {
        // Added onto the sky, so the glow brightens whatever colour it sits on.
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        glDrawElements(
            GL_TRIANGLES, SUN_SEGMENTS * 9, GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::size_t>(m_gridIndices) * sizeof(std::uint32_t)));
        glDisable(GL_BLEND);
        ++calls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    return calls;
}

void GlSkyRenderer::Upload(const std::vector<Vertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
}

void GlSkyRenderer::Release() {
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_ebo) glDeleteBuffers(1, &m_ebo);
    m_vao = m_vbo = m_ebo = 0;
}

} // namespace zorbel
