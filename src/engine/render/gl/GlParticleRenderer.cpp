/*
 * Draws a view's particle batches as blended quads, one draw call per batch that holds at least
 * one quad. Init builds the program and a vertex array that ties the vertex and index buffers
 * together; it must succeed before Draw does anything. Draw sets the state common to the view
 * once, then for each batch sets the material, refills the shared vertex buffer and draws through
 * an index buffer that only ever grows until Release. Vertices arrive already in world space, so
 * there is no per-object matrix.
 */
#include "engine/render/gl/GlParticleRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace zorbel {

namespace {

// GLSL ES 3.0 subset; GlProgram puts the version header in front.
const char* const PARTICLE_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_viewProjection;
out vec3 v_worldPosition;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_worldPosition = a_position;
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Without a texture each quad is a soft round blob, which reads as smoke, dust or a spark well enough.
const char* const PARTICLE_FRAGMENT = R"(
in vec3 v_worldPosition;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_mainTex;
uniform int u_hasTexture;
uniform int u_additive;
uniform vec3 u_cameraPosition;
uniform int u_fog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
out vec4 o_color;
void main() {
    vec4 sprite;
    if (u_hasTexture != 0) {
        sprite = texture(u_mainTex, v_uv);
    } else {
        float d = length(v_uv * 2.0 - 1.0);
        sprite = vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.0, 1.0, d));
    }
    vec4 c = v_color * u_color * sprite;
    if (u_fog != 0) {
        float span = max(u_fogRange.y - u_fogRange.x, 0.0001);
        float f = clamp((distance(v_worldPosition, u_cameraPosition) - u_fogRange.x) / span, 0.0, 1.0);
        // Added light fades out in fog; blended smoke turns the fog's colour.
        if (u_additive != 0) c.rgb *= 1.0 - f; else c.rgb = mix(c.rgb, u_fogColor, f);
    }
    o_color = c;
}
)";

struct Ids {
    int color = Shader::PropertyToID("_Color");
    int mainTex = Shader::PropertyToID("_MainTex");
};
// The names are hashed once, on first use, and the ids serve every later draw.
const Ids& PropertyIds() {
    static const Ids ids;
    return ids;
}

} // namespace

bool GlParticleRenderer::Init(bool es) {
    if (!m_program.Build("Particle", PARTICLE_VERTEX, PARTICLE_FRAGMENT, es)) return false;
    m_viewProjection = m_program.Uniform("u_viewProjection");
    m_color = m_program.Uniform("u_color");
    m_mainTex = m_program.Uniform("u_mainTex");
    m_hasTexture = m_program.Uniform("u_hasTexture");
    m_additive = m_program.Uniform("u_additive");
    m_cameraPosition = m_program.Uniform("u_cameraPosition");
    m_fog = m_program.Uniform("u_fog");
    m_fogColor = m_program.Uniform("u_fogColor");
    m_fogRange = m_program.Uniform("u_fogRange");

    using Vertex = RenderFrame::ParticleVertex;
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ebo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    // The attribute pointers record the buffer bound at this moment, so m_vbo has to be bound
    // first. Draw can then refill that buffer without describing the layout again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ebo); // remembered by the vertex array
    glBindVertexArray(0);
    return true;
}

// The index pattern is the same for every batch, so one buffer serves them all and is rewritten
// only to grow. Sizes double from 256: 600 quads give 1024, or 6144 indices.
void GlParticleRenderer::EnsureIndices(std::size_t quads) {
    if (quads <= m_indexQuads) return;
    std::size_t size = m_indexQuads ? m_indexQuads : 256;
    while (size < quads)
        size *= 2;
    m_indices.resize(size * 6);
    for (std::size_t q = 0; q < size; ++q) {
        // Two triangles share the diagonal from corner 0 to corner 2: quad 2 has base 8 and gets
        // 8, 9, 10 and 10, 11, 8.
        const auto base = static_cast<std::uint32_t>(q * 4);
        std::uint32_t* i = &m_indices[q * 6];
        i[0] = base;
        i[1] = base + 1;
        i[2] = base + 2;
        i[3] = base + 2;
        i[4] = base + 3;
        i[5] = base;
    }
    // The element buffer binding belongs to the bound vertex array, so callers must have m_vao
    // bound, as Draw does.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(std::uint32_t)),
                 m_indices.data(), GL_STATIC_DRAW);
    m_indexQuads = size;
}

int GlParticleRenderer::Draw(const RenderFrame& frame, const RenderFrame::View& view,
                             const TextureLookup& textures) {
    // m_vao is 0 until Init succeeds and again after Release.
    if (view.particles.empty() || !m_vao) return 0;
    glUseProgram(m_program.id());
    const Matrix4x4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(m_viewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform3f(m_cameraPosition, view.position.x, view.position.y, view.position.z);
    const RenderSettings::Values& s = frame.settings;
    glUniform1i(m_fog, s.fog ? 1 : 0);
    glUniform3f(m_fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
    glUniform2f(m_fogRange, s.fogStartDistance, s.fogEndDistance);
    glUniform1i(m_mainTex, 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE); // see-through: nothing behind them is hidden by them
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(m_vao);
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    const Ids& ids = PropertyIds();
    for (const RenderFrame::ParticleBatch& batch : view.particles) {
        // Four vertices make a quad and a remainder is not drawn: 10 vertices give 2 quads and 12
        // indices.
        const std::size_t quads = batch.vertices.size() / 4;
        if (quads == 0) continue;
        static const Material fallback("Default", "ParticleAlpha");
        const Material& m = batch.material ? *batch.material : fallback;
        // Any other shader name, the fallback's included, gets ordinary alpha blending.
        const bool additive = m.shader() == "ParticleAdditive";
        const Color tint = m.GetColor(ids.color, Color::white);
        glUniform4f(m_color, tint.r, tint.g, tint.b, tint.a);
        glUniform1i(m_additive, additive ? 1 : 0);
        const std::shared_ptr<Texture> texture = m.GetTexture(ids.mainTex);
        glUniform1i(m_hasTexture, texture ? 1 : 0);
        // The lookup is called for a null texture too; u_hasTexture at 0 makes the shader use its
        // round blob instead of the sample.
        glBindTexture(GL_TEXTURE_2D, textures(texture, 0));
        // Additive particles add their colour times alpha and leave the target's alpha as it was.
        // Blended ones cover what is behind: alpha 0.5 over an opaque target gives 0.5 + 1 * 0.5,
        // so it stays opaque.
        if (additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        EnsureIndices(quads);
        glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
        // New storage for each batch lets one buffer serve several draws in a frame, since draws
        // already issued keep the data they were given.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(RenderFrame::ParticleVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
        ++calls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Depth clears obey this mask as well, so leaving it off would keep a later clear from
    // touching the depth buffer. Face culling stays off on return.
    glDepthMask(GL_TRUE);
    return calls;
}

void GlParticleRenderer::Release() {
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_ebo) glDeleteBuffers(1, &m_ebo);
    m_vao = m_vbo = m_ebo = 0;
    // A new Init makes an empty index buffer; with the old count kept, EnsureIndices would return
    // early and never fill it.
    m_indexQuads = 0;
}

} // namespace zorbel
