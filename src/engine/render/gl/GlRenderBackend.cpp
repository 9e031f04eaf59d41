/*
 * Draws a RenderFrame with OpenGL, into the context's own surface or an offscreen framebuffer.
 * Draw runs the frame in a fixed order: the views one after another, each with its solid items,
 * sky, see-through items and particles, then the end of the scene pass and the sprite overlay on
 * top. Meshes and textures are uploaded the first time drawing needs them and cached by object
 * address beside a weak reference; Collect later frees those whose owner is gone. GL calls need
 * the context current, so the public entry points that issue them call MakeCurrent first.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlShaders.h"

namespace zorbel {

namespace {

// Must equal the sum of the attribute sizes in Upload, 3 + 3 + 2 + 4, since both the interleaving
// and the stride are built on it.
constexpr int FLOATS_PER_VERTEX = 12; // position 3, normal 3, uv 2, colour 4
constexpr int COLLECT_EVERY_FRAMES = 120;

GLuint MakeSolidTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t pixel[4] = {r, g, b, a};
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter reads mipmaps, and a texture with only level 0 would then be
    // incomplete; GL_NEAREST makes the single level enough.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
}

// The 3x3 that carries normals: inverse transpose of the placement's linear part, column-major.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
    // stretches positions along x but multiplies the normal's x by 0.5. The result is not unit
    // length in general.
    Matrix4x4 linear = model;
    linear(0, 3) = linear(1, 3) = linear(2, 3) = 0.0f;
    Matrix4x4 n = linear.inverse().transpose();
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            out[col * 3 + row] = n(row, col);
}

} // namespace

struct GlRenderBackend::Uniforms {
    GLint spriteScreen, spriteTexture;
};

// Returns a backend that is ready to draw, or null. When Init fails halfway, the local shared_ptr
// is the only owner, so the destructor runs on return and cleans up whatever had been made.
std::shared_ptr<GlRenderBackend> GlRenderBackend::Create(std::shared_ptr<GlContext> context,
                                                         int offscreenWidth, int offscreenHeight) {
    if (!context) {
        Log::Error("GL: no context to draw with");
        return nullptr;
    }
    std::shared_ptr<GlRenderBackend> backend(new GlRenderBackend(std::move(context)));
    if (!backend->Init(offscreenWidth, offscreenHeight)) return nullptr;
    return backend;
}

GlRenderBackend::GlRenderBackend(std::shared_ptr<GlContext> context) : m_context(std::move(context)) {}

GlRenderBackend::~GlRenderBackend() {
    // GL names can only be deleted in their own context, so Release is skipped when it cannot be
    // made current.
    if (m_context->MakeCurrent()) Release();
}

bool GlRenderBackend::Init(int offscreenWidth, int offscreenHeight) {
    if (!m_context->MakeCurrent()) {
        Log::Error("GL: the context cannot be made current");
        return false;
    }
    m_es = !epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    // epoxy_gl_version gives ten times the major version plus the minor: 3.3 is 33, printed as 33
    // / 10 and 33 % 10. ES and desktop versions are numbered separately, hence the two minimums.
    if (version < (m_es ? 30 : 33)) {
        Log::Error(Log::Cat("GL: version ", version / 10, ".", version % 10, m_es ? " ES" : "",
                            " is too old; the game needs OpenGL 3.3 or OpenGL ES 3.0"));
        return false;
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* versionText = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::Info(Log::Cat("GL: ", renderer ? renderer : "?", ", ", versionText ? versionText : "?"));

    m_surfaces = std::make_unique<GlSurfacePrograms>(m_es);
    if (!m_surfaces->Init() ||
        !m_sprite.Build("Sprite", glshaders::SPRITE_VERTEX, glshaders::SPRITE_FRAGMENT, m_es) ||
        !m_particles.Init(m_es) || !m_sky.Init(m_es) || !m_target.Init(m_es))
        return false;
    m_uniforms = std::make_unique<Uniforms>();
    // Looked up once here, after Build has linked the program, so DrawOverlay need not query by
    // name in each frame.
    m_uniforms->spriteScreen = m_sprite.Uniform("u_screen");
    m_uniforms->spriteTexture = m_sprite.Uniform("u_texture");
    // Mesa's software rasterisers do offer anisotropic filtering, but at grazing angles it costs them
    // several times the whole frame: there the road's pictures are made for plain trilinear reads instead.
    const std::string rendererName = renderer ? renderer : "";
    m_software = rendererName.find("llvmpipe") != std::string::npos ||
                 rendererName.find("softpipe") != std::string::npos ||
                 rendererName.find("SwiftShader") != std::string::npos;
    // The anisotropy limit is a valid query only where one of these extensions exists.
    // ApplyAnisotropy does nothing while m_maxAnisotropy is at most 1.
    if (!m_software && (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))) {
        GLfloat most = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        m_maxAnisotropy = std::max(1.0f, most);
    }

    m_white = MakeSolidTexture(255, 255, 255, 255);
    m_black = MakeSolidTexture(0, 0, 0, 0);

    glGenVertexArrays(1, &m_spriteVao);
    glGenBuffers(1, &m_spriteVbo);
    glBindVertexArray(m_spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_spriteVbo);
    // Eight floats are described: position at byte 0, texture coordinates at 8 and colour at 16.
    // These offsets must follow the layout of SpriteBatch::Vertex. The vertex array remembers the
    // buffer bound at each pointer call, so DrawOverlay can refill m_spriteVbo without describing
    // it again.
    const GLsizei stride = sizeof(SpriteBatch::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    // Both sizes must be positive to get an offscreen target. Otherwise no framebuffer is made
    // here, and a zero m_fbo is what tells TargetSize, Draw and ReadPixels to use the context's
    // surface.
    if (offscreenWidth > 0 && offscreenHeight > 0) {
        m_offscreenWidth = offscreenWidth;
        m_offscreenHeight = offscreenHeight;
        glGenFramebuffers(1, &m_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
        glGenRenderbuffers(1, &m_colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, offscreenWidth, offscreenHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
        glGenRenderbuffers(1, &m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, offscreenWidth, offscreenHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
        // The status is that of the bound framebuffer, so it has to be read before binding 0
        // again.
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error(Log::Cat("GL: the offscreen target of ", offscreenWidth, "x", offscreenHeight,
                                " is incomplete (status 0x", std::hex, status, ")"));
            return false;
        }
    }
    return true;
}

// Frees the GL objects and zeroes the names, so a second call deletes nothing twice. It needs the
// current context and also serves a backend whose Init stopped early, which is why the names are
// tested first.
void GlRenderBackend::Release() {
    m_particles.Release();
    m_sky.Release();
    m_target.Release();
    for (auto& [key, gpu] : m_meshes) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ebo);
    }
    m_meshes.clear();
    for (auto& [key, gpu] : m_textures)
        if (gpu.id) glDeleteTextures(1, &gpu.id);
    m_textures.clear();
    if (m_white) glDeleteTextures(1, &m_white);
    if (m_black) glDeleteTextures(1, &m_black);
    if (m_spriteVao) glDeleteVertexArrays(1, &m_spriteVao);
    if (m_spriteVbo) glDeleteBuffers(1, &m_spriteVbo);
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    if (m_colorBuffer) glDeleteRenderbuffers(1, &m_colorBuffer);
    if (m_depthBuffer) glDeleteRenderbuffers(1, &m_depthBuffer);
    m_white = m_black = m_spriteVao = m_spriteVbo = m_fbo = m_colorBuffer = m_depthBuffer = 0;
}

void GlRenderBackend::TargetSize(int& width, int& height) const {
    if (m_fbo) {
        width = m_offscreenWidth;
        height = m_offscreenHeight;
    } else {
        m_context->DrawableSize(width, height);
    }
}

// Interleaves the mesh into one vertex buffer and fills the index buffer. MeshFor calls it only
// after Validate has passed. Missing texture coordinates become zero and missing colours white,
// vertex by vertex, so short arrays are never read past their end.
void GlRenderBackend::Upload(GpuMesh& gpu, const Mesh& mesh) {
    const std::size_t count = mesh.vertices.size();
    // Meshes made without normals still light sensibly: fall back to the triangles' own normals.
    std::vector<Vector3> computed;
    const std::vector<Vector3>* normals = &mesh.normals;
    // A partly filled normal array counts as missing too: 3 normals for 4 vertices makes all four
    // be recomputed. The work is done on a copy because the mesh is const.
    if (mesh.normals.size() != count) {
        Mesh copy;
        copy.vertices = mesh.vertices;
        copy.triangles = mesh.triangles;
        copy.RecalculateNormals();
        computed = std::move(copy.normals);
        normals = &computed;
    }
    std::vector<float> data;
    data.reserve(count * FLOATS_PER_VERTEX);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& p = mesh.vertices[i];
        const Vector3& n = (*normals)[i];
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2::zero;
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white;
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    // A changed mesh keeps its GL names and only has its contents replaced, so nothing leaks on a
    // new version.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it must be bound while gpu.vao
    // is, and the array is unbound before anything else could change it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(std::uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    const GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    std::size_t offset = 0;
    // Byte offsets come out as 0, 12, 24 and 32 with a stride of 48. The attribute numbers 0 to 3
    // have to match the inputs of the surface shaders.
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attribute]);
    }
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.triangles.size());
}

// Returns the uploaded mesh, uploading it when it is new or its version has changed, or null when
// it is invalid. The pointer leads into m_meshes, from which Collect erases entries only at the
// end of Draw, after the last use.
const GlRenderBackend::GpuMesh* GlRenderBackend::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& gpu = m_meshes[mesh.get()];
    // An address alone does not identify a mesh, since a new one may be allocated where a dead one
    // was. Neither owner ordering before the other means both share one control block, and an
    // expired source never matches.
    const bool same =
        !gpu.source.owner_before(mesh) && !mesh.owner_before(gpu.source) && !gpu.source.expired();
    if (same && gpu.version == mesh->version && (gpu.vao || gpu.broken)) return gpu.broken ? nullptr : &gpu;
    // Recorded before validation, so a broken mesh is logged once per version rather than in every
    // frame, and is tried again when its version changes.
    gpu.source = mesh;
    gpu.version = mesh->version;
    std::string reason;
    if (!mesh->Validate(&reason)) {
        Log::Error(Log::Cat("Mesh \"", mesh->name(), "\" not drawn: ", reason));
        gpu.broken = true;
        return nullptr;
    }
    gpu.broken = false;
    Upload(gpu, *mesh);
    return &gpu;
}

// Returns the GL name for a texture, uploading it on first sight. The upload binds to whichever
// texture unit is active, so callers must bind what they need afterwards.
unsigned GlRenderBackend::TextureFor(const std::shared_ptr<Texture>& texture, unsigned fallback) {
    if (!texture) return fallback;
    GpuTexture& gpu = m_textures[texture.get()];
    const bool same =
        !gpu.source.owner_before(texture) && !texture.owner_before(gpu.source) && !gpu.source.expired();
    if (same) return gpu.id ? gpu.id : fallback;
    if (gpu.id) glDeleteTextures(1, &gpu.id);
    gpu.id = 0;
    // Set before the size check so that a rejected texture is remembered with id 0: later calls
    // return the fallback without logging again.
    gpu.source = texture;
    const int w = texture->width(), h = texture->height();
    // Four bytes per pixel are required, so 2x2 needs exactly 16. Widening before the
    // multiplication keeps large sizes from overflowing int.
    if (w < 1 || h < 1 ||
        texture->pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        Log::Error(Log::Cat("Texture \"", texture->name(), "\" not used: ", w, "x", h, " does not match ",
                            texture->pixels().size(), " bytes of pixels"));
        return fallback;
    }
    glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture->pixels().data());
    // The trilinear filter set below reads the whole mipmap chain; without it the texture would be
    // incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    ApplyAnisotropy(gpu.id);
    return gpu.id;
}

void GlRenderBackend::ApplyAnisotropy(unsigned texture) const {
    if (m_maxAnisotropy <= 1.0f) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The requested level is held to what the driver offers: 16 with a limit of 8 sets 8, and 0
    // sets 1. The texture stays bound.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                    std::clamp(m_anisotropy, 1.0f, m_maxAnisotropy));
}

void GlRenderBackend::Draw(const RenderFrame& frame) {
    m_drawCalls = 0;
    if (!m_context->MakeCurrent()) return;
    int width = 0, height = 0;
    TargetSize(width, height);
    // The level is stored per texture, so a changed setting must be applied to those already
    // uploaded; later uploads pick it up in TextureFor.
    if (frame.quality.anisotropy != m_anisotropy) {
        m_anisotropy = frame.quality.anisotropy;
        for (const auto& [key, gpu] : m_textures)
            if (gpu.id) ApplyAnisotropy(gpu.id);
    }
    int sceneWidth = width, sceneHeight = height;
    m_target.BeginScene(m_fbo, width, height, frame.quality, sceneWidth, sceneHeight);
    // glClear obeys the write masks, so both must be open before any view clears.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (frame.views.empty()) {
        // Nothing looks at the scene: show black rather than last frame's leftovers.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const GlParticleRenderer::TextureLookup textures = [this](const std::shared_ptr<Texture>& texture,
                                                              unsigned fallback) {
        return TextureFor(texture, fallback);
    };
    // Views are laid over each other in list order. Particles follow each view's own items, so a
    // later view also covers the particles of an earlier one.
    for (std::size_t i = 0; i < frame.views.size(); ++i) {
        DrawView(frame, frame.views[i], i == 0);
        m_drawCalls += m_particles.Draw(frame, frame.views[i], textures);
    }
    // The overlay comes after EndScene, so sprites are not part of the scene pass.
    m_drawCalls += m_target.EndScene();
    DrawOverlay(frame);
    // Counted in drawn frames: at 60 frames a second, 120 means a sweep about every two seconds.
    if (++m_framesSinceCollect >= COLLECT_EVERY_FRAMES) Collect();
}

// Clears as the camera asks, sorts the items, then draws them around the sky. It leaves depth
// writes on and blending off.
void GlRenderBackend::DrawView(const RenderFrame& frame, const RenderFrame::View& view, bool first) {
    const Camera::ClearFlags flags =
        first && view.clearFlags == Camera::ClearFlags::Nothing
            ? Camera::ClearFlags::Depth // the first camera never sees stale depth
            : view.clearFlags;
    if (flags == Camera::ClearFlags::SolidColor) {
        // Under a sky only the depth needs clearing; the colour is cleared anyway, it costs the rasteriser
        // next to nothing and keeps the picture defined where the sky has gaps.
        const Color c = frame.settings.sky ? frame.settings.skyHorizon : view.background;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (flags == Camera::ClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    ++m_viewStamp;

    // Solid surfaces nearest first, so the depth test rejects hidden pixels before they are shaded; the sky
    // then fills what is left; see-through surfaces last, farthest first.
    m_order.clear();
    // m_features is indexed by item, not by draw position: the sort moves only the indices in
    // m_order, and DrawItems looks features up through them.
    m_features.clear();
    for (std::size_t i = 0; i < view.items.size(); ++i) {
        static const Material fallback("Default");
        const Material& m = view.items[i].material ? *view.items[i].material : fallback;
        m_features.push_back(GlSurfacePrograms::FeaturesOf(m));
        m_order.push_back(static_cast<std::uint32_t>(i));
    }
    // Stable, so items equal in every key keep their order in the view from frame to frame.
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const bool seeA = GlSurfacePrograms::IsSeeThrough(m_features[a]);
        const bool seeB = GlSurfacePrograms::IsSeeThrough(m_features[b]);
        // Solid items sort before see-through ones whatever their layer or distance. Within a
        // layer, distances 2 and 5 draw as 2, 5 when solid and as 5, 2 when see-through.
        if (seeA != seeB) return seeB;
        // Sorting layers first (Renderer::sortingKey), then the distance within a layer.
        if (view.items[a].order != view.items[b].order) return view.items[a].order < view.items[b].order;
        if (seeA) return view.items[a].distance > view.items[b].distance;
        return view.items[a].distance < view.items[b].distance;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawItems(frame, view, false);
    m_drawCalls += m_sky.Draw(frame, view);
    // Set again so that the see-through pass does not depend on the state the sky leaves behind.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // See-through surfaces are still tested against the solid depth but do not write their own, so
    // one cannot cut out another drawn after it.
    glDepthMask(GL_FALSE);
    DrawItems(frame, view, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws one half of m_order, solid or see-through; DrawView must have filled m_order and
// m_features for this same view. Program, material and winding are changed only when they differ
// from the previous item's.
void GlRenderBackend::DrawItems(const RenderFrame& frame, const RenderFrame::View& view, bool seeThrough) {
    const GlSurfacePrograms::TextureLookup textures = [this](const std::shared_ptr<Texture>& texture,
                                                             unsigned fallback) {
        return TextureFor(texture, fallback);
    };
    const Material* current = nullptr;
    unsigned currentFeatures = ~0u;
    GlSurfacePrograms::Variant* program = nullptr;
    bool mirrored = false;
    glFrontFace(GL_CW); // clockwise fronts, as the left-handed meshes are wound
    for (std::uint32_t index : m_order) {
        const unsigned features = m_features[index];
        if (GlSurfacePrograms::IsSeeThrough(features) != seeThrough) continue;
        const RenderFrame::Item& item = view.items[index];
        const GpuMesh* gpu = MeshFor(item.mesh);
        if (!gpu || gpu->indexCount == 0) continue;
        if (features != currentFeatures) {
            currentFeatures = features;
            // Material uniforms belong to a program, so a new variant must receive them even if
            // the next item has the same material.
            current = nullptr;
            program = m_surfaces->Use(features, frame, view, m_viewStamp);
            if (seeThrough) {
                // Additive: colour is added by its alpha, so 0.8 at alpha 0.25 adds 0.2, and the
                // target's alpha is kept. The other mode blends over: alpha 0.5 on 0.5 gives 0.75.
                if (features & GlSurfacePrograms::ADDITIVE)
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                else
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
        }
        if (!program) continue;
        const Material* material = item.material.get();
        // A null material cannot be told from the reset state of current, so items without one set
        // the fallback each time.
        if (material != current || !current) {
            current = material;
            static const Material fallback("Default");
            GlSurfacePrograms::SetMaterial(*program, material ? *material : fallback, textures, m_white,
                                           m_black);
        }
        // A mirrored placement flips the winding on screen.
        const bool flips = item.localToWorld.determinant() < 0.0f;
        if (flips != mirrored) {
            mirrored = flips;
            glFrontFace(mirrored ? GL_CCW : GL_CW);
        }
        glUniformMatrix4fv(program->model, 1, GL_FALSE, item.localToWorld.Data());
        // A negative location means the variant has no such uniform, which also saves the matrix
        // inversion.
        if (program->normalMatrix >= 0) {
            float normalMatrix[9];
            NormalMatrix(item.localToWorld, normalMatrix);
            glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, normalMatrix);
        }
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++m_drawCalls;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CW);
}

// Draws the sprite runs in their batch order with neither depth test nor culling, so later runs
// cover earlier ones. The shader gets the frame's screen size, not the size from TargetSize.
void GlRenderBackend::DrawOverlay(const RenderFrame& frame) {
    if (!frame.overlay || frame.overlay->empty()) return;
    const SpriteBatch& batch = *frame.overlay;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_sprite.id());
    glUniform2f(m_uniforms->spriteScreen, static_cast<float>(frame.screenWidth),
                static_cast<float>(frame.screenHeight));
    glUniform1i(m_uniforms->spriteTexture, 0);
    glBindVertexArray(m_spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_spriteVbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(SpriteBatch::Vertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    // Unit 0 must be active before the loop, since both TextureFor's uploads and the binds below
    // go to the active unit and u_texture reads unit 0.
    glActiveTexture(GL_TEXTURE0);
    for (const SpriteBatch::Run& run : batch.runs()) {
        glBindTexture(GL_TEXTURE_2D, TextureFor(run.texture, m_white));
        // Runs count in quads while glDrawArrays counts in vertices, so both the start and the
        // length are scaled.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstQuad * SpriteBatch::VERTICES_PER_QUAD),
                     static_cast<GLsizei>(run.quadCount * SpriteBatch::VERTICES_PER_QUAD));
        ++m_drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Blocks until the GPU has completed the commands issued so far.
void GlRenderBackend::Finish() {
    if (m_context->MakeCurrent()) glFinish();
}

// Copies the target into rgba, four bytes per pixel, with the bottom row first as GL delivers it.
// False means no context, an empty target or a failed read; width and height are set once the
// context is current.
bool GlRenderBackend::ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) {
    if (!m_context->MakeCurrent()) return false;
    TargetSize(width, height);
    if (width < 1 || height < 1) return false;
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    // GL_BACK names a buffer of the default framebuffer only, so it is not selected for the
    // offscreen one. A window's back buffer must be read before it is swapped, as its contents are
    // undefined afterwards.
    if (!m_fbo) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    while (glGetError() != GL_NO_ERROR) {
        // Forget errors of earlier calls: only the read's own outcome counts here.
    }
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return glGetError() == GL_NO_ERROR;
}

// Frees GL objects whose mesh or texture no longer has an owner; the weak references in the caches
// do not keep them alive. The context must be current, which Draw has seen to.
void GlRenderBackend::Collect() {
    m_framesSinceCollect = 0;
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->second.source.expired()) {
            // An entry that was never uploaded still has zero names, which the glDelete calls
            // ignore.
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.source.expired()) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            // erase returns the next entry, so the loop advances by itself only when nothing was
            // removed.
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace zorbel
