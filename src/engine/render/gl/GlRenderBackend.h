#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlParticleRenderer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlSkyRenderer.h"
#include "engine/render/gl/GlSurfacePrograms.h"

namespace zorbel {

class Mesh;
class Texture;

/// Draws frames with OpenGL 3.3 core (or OpenGL ES 3.0): meshes and textures are uploaded on first use
/// (meshes again when their version changes). Camera by camera: the solid surfaces nearest first, the sky,
/// the see-through surfaces farthest first, the particles; then the scene picture reaches the screen
/// (scaled, smoothed: GlFrameTarget) and the 2D overlay goes on top. Draws into the context's default
/// framebuffer, or into an offscreen target of a fixed size.
class GlRenderBackend : public RenderBackend {
public:
    /// A backend on `context`, drawing to its default framebuffer, or to an offscreen target when both
    /// sizes are given. Null (logged) when the context is older than GL 3.3 / GLES 3.0 or the shaders fail.
    static std::shared_ptr<GlRenderBackend> Create(std::shared_ptr<GlContext> context, int offscreenWidth = 0,
                                                   int offscreenHeight = 0);
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    void Draw(const RenderFrame& frame) override;
    /// Reads the target right away: call it after Draw and before the window presents.
    bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) override;
    int drawCalls() const override { return m_drawCalls; }
    /// Waits until the GPU has finished every command so far (for honest timings).
    void Finish();

    /// True on an OpenGL ES context.
    bool isEs() const { return m_es; }
    /// Meshes and textures held on the GPU.
    std::size_t uploadedMeshes() const { return m_meshes.size(); }
    std::size_t uploadedTextures() const { return m_textures.size(); }
    /// The most anisotropic filtering the backend uses (1 for none: the GL offers none, or it is a software
    /// rasteriser, for which it is far too slow).
    float maxAnisotropy() const { return m_maxAnisotropy; }
    /// True on a software rasteriser (Mesa's llvmpipe and the like).
    bool isSoftware() const { return m_software; }

private:
    struct GpuMesh {
        std::weak_ptr<Mesh> source;
        std::uint32_t version = 0;
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        bool broken = false; // failed validation at this version: skipped, logged once
    };
    struct GpuTexture {
        std::weak_ptr<Texture> source;
        unsigned id = 0;
    };
    struct Uniforms;

    explicit GlRenderBackend(std::shared_ptr<GlContext> context);
    bool Init(int offscreenWidth, int offscreenHeight);
    void TargetSize(int& width, int& height) const;
    const GpuMesh* MeshFor(const std::shared_ptr<Mesh>& mesh);
    unsigned TextureFor(const std::shared_ptr<Texture>& texture, unsigned fallback);
    void Upload(GpuMesh& gpu, const Mesh& mesh);
    void DrawView(const RenderFrame& frame, const RenderFrame::View& view, bool first);
    void DrawItems(const RenderFrame& frame, const RenderFrame::View& view, bool seeThrough);
    void ApplyAnisotropy(unsigned texture) const;
    void DrawOverlay(const RenderFrame& frame);
    void Collect();
    void Release();

    std::shared_ptr<GlContext> m_context;
    bool m_es = false;
    std::unique_ptr<GlSurfacePrograms> m_surfaces;
    GlProgram m_sprite;
    GlParticleRenderer m_particles;
    GlSkyRenderer m_sky;
    GlFrameTarget m_target;
    std::unique_ptr<Uniforms> m_uniforms;
    unsigned m_white = 0, m_black = 0;
    unsigned m_spriteVao = 0, m_spriteVbo = 0;
    unsigned m_fbo = 0, m_colorBuffer = 0, m_depthBuffer = 0;
    int m_offscreenWidth = 0, m_offscreenHeight = 0;
    std::unordered_map<const Mesh*, GpuMesh> m_meshes;
    std::unordered_map<const Texture*, GpuTexture> m_textures;
    int m_drawCalls = 0;
    int m_framesSinceCollect = 0;
    std::uint64_t m_viewStamp =
        0; // counts the views drawn, so programs know when their view uniforms are stale
    float m_maxAnisotropy = 1.0f;
    bool m_software = false;
    float m_anisotropy = 1.0f;          // what the textures on the GPU were given
    std::vector<std::uint32_t> m_order; // this view's items in drawing order
    std::vector<unsigned> m_features;   // and the features of each item's material
};

} // namespace zorbel
