/*
 * Decides for each frame where the scene is drawn and brings it to the final framebuffer.
 * BeginScene turns the quality into a scene size, a multisample choice and a smoothing pass, and
 * has Ensure rebuild the GL objects when those needs change. EndScene acts on the decisions
 * BeginScene left in the members, so the two must be called as a pair around the scene's draws,
 * after Init. A picture drawn off the final framebuffer gets there by a multisample resolve, a
 * full-screen triangle, or both in that order.
 */
#include "engine/render/gl/GlFrameTarget.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/gl/GlShaders.h"

namespace zorbel {

// The post passes share one shader source; `defines` picks the variant compiled from it.
bool GlFrameTarget::Build(Pass& pass, const char* name, const char* defines, bool es) {
    if (!pass.program.Build(name, glshaders::POST_VERTEX, glshaders::POST_FRAGMENT, es, defines))
        return false;
    pass.scene = pass.program.Uniform("u_scene");
    pass.texel = pass.program.Uniform("u_texel");
    return true;
}

bool GlFrameTarget::Init(bool es) {
    if (!m_copy.Build("Scene Copy", glshaders::POST_VERTEX, glshaders::POST_FRAGMENT, es) ||
        !Build(m_fxaa, "Scene FXAA", "#define FXAA\n", es) ||
        !Build(m_fxaaScaled, "Scene FXAA Scaled", "#define FXAA\n#define SCALED\n", es) ||
        !Build(m_light, "Scene Light Smoothing", "#define LIGHT\n", es) ||
        !Build(m_lightScaled, "Scene Light Smoothing Scaled", "#define LIGHT\n#define SCALED\n", es))
        return false;
    m_copyScene = m_copy.Uniform("u_scene");
    m_copyTexel = m_copy.Uniform("u_texel");
    glGenVertexArrays(1, &m_vao); // the triangle's corners come from the vertex number alone
    return true;
}

bool GlFrameTarget::Ensure(int width, int height, bool multisample, int samples) {
    // The count asked for is compared, not the one granted: where GL allows 4 samples, a request
    // for 8 would never equal m_samples and the picture would be rebuilt every frame.
    if (m_fbo && width == m_width && height == m_height && multisample == m_multisample &&
        (!multisample || samples == m_askedSamples))
        return true;
    ReleaseTargets();
    m_width = width;
    m_height = height;
    m_multisample = multisample;
    m_askedSamples = samples;

    glGenTextures(1, &m_color);
    glBindTexture(GL_TEXTURE_2D, m_color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Linear filtering blends neighbouring pixels when the picture is scaled up, and clamping
    // keeps samples at the border from wrapping to the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    // With multisampling the scene is depth-tested in m_msFbo, which has its own depth buffer;
    // this framebuffer then only receives resolved colour.
    if (!multisample) {
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok && multisample) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // A request for 16 with a limit of 8 gives 8; the inner max keeps the clamp's range valid
        // even if the limit reads 0.
        m_samples = std::clamp(samples, 1, std::max(most, 1));
        glGenFramebuffers(1, &m_msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, m_msFbo);
        glGenRenderbuffers(1, &m_msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, m_msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_msColor);
        glGenRenderbuffers(1, &m_msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_msDepth);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Error(Log::Cat("GL: the scene picture of ", width, "x", height,
                            multisample ? " (multisampled)" : "",
                            " can't be made; drawing straight to the screen"));
        // Clears m_fbo too, so the next Ensure tries again instead of taking the failed picture
        // for a finished one.
        ReleaseTargets();
    }
    return ok;
}

void GlFrameTarget::BeginScene(unsigned finalFbo, int width, int height, const RenderQuality& quality,
                               int& sceneWidth, int& sceneHeight) {
    m_final = finalFbo;
    m_finalWidth = width;
    m_finalHeight = height;
    const float scale = std::clamp(quality.renderScale, 0.25f, 1.0f);
    // 1280x720 at scale 0.5 gives 640x360. The floor of 1 keeps a tiny target from rounding down
    // to an empty picture.
    m_sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    m_sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    const bool scaled = m_sceneWidth != width || m_sceneHeight != height;
    const bool multisample =
        quality.edgeSmoothing == RenderQuality::EdgeSmoothing::Msaa && quality.msaaSamples > 1;
    // MSAA smooths within the multisampled picture, so it asks for no post pass. With msaaSamples
    // at 1 and full scale nothing is left to do, and the scene is drawn direct.
    m_smooth = quality.edgeSmoothing == RenderQuality::EdgeSmoothing::Msaa
                   ? RenderQuality::EdgeSmoothing::None
                   : quality.edgeSmoothing;
    const bool smooth = m_smooth != RenderQuality::EdgeSmoothing::None;
    m_direct = !scaled && !multisample && !smooth;
    if (!m_direct && !Ensure(m_sceneWidth, m_sceneHeight, multisample, quality.msaaSamples)) m_direct = true;
    if (m_direct) {
        // Also reached when Ensure fails, so a reduced size worked out above must be put back to
        // the full one before the viewport is set.
        m_sceneWidth = width;
        m_sceneHeight = height;
        glBindFramebuffer(GL_FRAMEBUFFER, finalFbo);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, m_multisample ? m_msFbo : m_fbo);
    }
    // GL resolves samples only between rectangles of equal size, so a scaled picture has to go
    // through the texture first. m_multisample can be left over from an earlier frame's picture,
    // hence the m_direct test.
    m_resolveOnly = !m_direct && m_multisample && !scaled && !smooth;
    glViewport(0, 0, m_sceneWidth, m_sceneHeight);
    sceneWidth = m_sceneWidth;
    sceneHeight = m_sceneHeight;
}

// Returns 0 when the scene was drawn direct or a resolve finished the job, since a blit is not
// counted as a draw call, and 1 when the triangle was drawn.
int GlFrameTarget::EndScene() {
    if (m_direct) return 0;
    if (m_multisample) {
        // Resolve: straight onto the final framebuffer when that is all, else into the picture's texture.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolveOnly ? m_final : m_fbo);
        glBlitFramebuffer(0, 0, m_sceneWidth, m_sceneHeight, 0, 0, m_sceneWidth, m_sceneHeight,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        if (m_resolveOnly) {
            glBindFramebuffer(GL_FRAMEBUFFER, m_final);
            glViewport(0, 0, m_finalWidth, m_finalHeight);
            return 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_final);
    glViewport(0, 0, m_finalWidth, m_finalHeight);
    // The scene's leftover state could reject the full-screen triangle or mix it with what the
    // final framebuffer already holds.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const bool scaled = m_sceneWidth != m_finalWidth || m_sceneHeight != m_finalHeight;
    const Pass* smooth = nullptr;
    if (m_smooth == RenderQuality::EdgeSmoothing::Fxaa) smooth = scaled ? &m_fxaaScaled : &m_fxaa;
    if (m_smooth == RenderQuality::EdgeSmoothing::Light) smooth = scaled ? &m_lightScaled : &m_light;
    glUseProgram(smooth ? smooth->program.id() : m_copy.id());
    glUniform1i(smooth ? smooth->scene : m_copyScene, 0);
    const GLint texel = smooth ? smooth->texel : m_copyTexel;
    // GL gives -1 for a uniform the program does not use. The value is one pixel of the scene
    // picture, not of the screen: 1/640 and 1/360 for a 640x360 picture.
    if (texel >= 0)
        glUniform2f(texel, 1.0f / static_cast<float>(m_sceneWidth), 1.0f / static_cast<float>(m_sceneHeight));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_color);
    glBindVertexArray(m_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return 1;
}

void GlFrameTarget::ReleaseTargets() {
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    if (m_color) glDeleteTextures(1, &m_color);
    if (m_depth) glDeleteRenderbuffers(1, &m_depth);
    if (m_msFbo) glDeleteFramebuffers(1, &m_msFbo);
    if (m_msColor) glDeleteRenderbuffers(1, &m_msColor);
    if (m_msDepth) glDeleteRenderbuffers(1, &m_msDepth);
    // Ensure and a repeated release both test these names, so zeroing them forces a rebuild and
    // keeps a name from being deleted twice.
    m_fbo = m_color = m_depth = m_msFbo = m_msColor = m_msDepth = 0;
    m_width = m_height = 0;
}

void GlFrameTarget::Release() {
    ReleaseTargets();
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    m_vao = 0;
}

} // namespace zorbel
