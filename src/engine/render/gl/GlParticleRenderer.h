#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlProgram.h"

namespace zorbel {

class Texture;

/// The GL backend's particle pass: each of a view's particle batches in one draw call, after the meshes,
/// depth-tested but not depth-written, blended by alpha or added ("ParticleAdditive"). Needs a current
/// context for every call.
class GlParticleRenderer {
public:
    /// Resolves a material's texture to a GL texture name, or `fallback` when there is none.
    using TextureLookup = std::function<unsigned(const std::shared_ptr<Texture>& texture, unsigned fallback)>;

    GlParticleRenderer() = default;
    ~GlParticleRenderer() = default;
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    /// Builds the program and buffers; false (logged) when the shaders fail.
    bool Init(bool es);
    /// Draws the view's batches and returns the draw calls made.
    int Draw(const RenderFrame& frame, const RenderFrame::View& view, const TextureLookup& textures);
    void Release();

private:
    void EnsureIndices(std::size_t quads);

    GlProgram m_program;
    int m_viewProjection = -1, m_color = -1, m_mainTex = -1, m_hasTexture = -1, m_additive = -1,
        m_cameraPosition = -1, m_fog = -1, m_fogColor = -1, m_fogRange = -1;
    unsigned m_vao = 0, m_vbo = 0, m_ebo = 0;
    std::size_t m_indexQuads = 0; // quads the index buffer covers
    std::vector<std::uint32_t> m_indices;
};

} // namespace zorbel
