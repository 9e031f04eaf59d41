#pragma once

#include "engine/render/RenderQuality.h"
#include "engine/render/gl/GlProgram.h"

namespace zorbel {

/// Where the GL backend draws the 3D scene, and how that picture reaches the screen: straight into the
/// final framebuffer when the quality asks for nothing else, otherwise into a picture of its own (smaller
/// for a render scale below 1, multisampled for MSAA) that is then resolved, smoothed (FXAA) and scaled up
/// onto the final framebuffer, under the overlay. Needs a current context for every call.
class GlFrameTarget {
public:
    GlFrameTarget() = default;
    ~GlFrameTarget() = default;
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    /// Builds the copy and FXAA programs; false (logged) when they fail.
    bool Init(bool es);
    /// Binds the framebuffer the scene is drawn into, for a final framebuffer `finalFbo` of width x height,
    /// and sets the viewport; `sceneWidth` and `sceneHeight` say the scene picture's size.
    void BeginScene(unsigned finalFbo, int width, int height, const RenderQuality& quality, int& sceneWidth,
                    int& sceneHeight);
    /// Puts the scene picture onto the final framebuffer (which is left bound, with its full viewport);
    /// returns the draw calls made.
    int EndScene();
    void Release();

    /// Samples the GL gives an MSAA picture (0 before the first one).
    int samples() const { return m_samples; }

private:
    bool Ensure(int width, int height, bool multisample, int samples);
    void ReleaseTargets();

    GlProgram m_copy;
    struct Pass {
        GlProgram program;
        int scene = -1, texel = -1;
    };
    bool Build(Pass& pass, const char* name, const char* defines, bool es);
    Pass m_fxaa, m_fxaaScaled, m_light, m_lightScaled;
    int m_copyScene = -1, m_copyTexel = -1;
    unsigned m_vao = 0;
    // The scene picture: a texture the post pass reads, with its depth.
    unsigned m_fbo = 0, m_color = 0, m_depth = 0;
    // With MSAA: the multisampled picture, resolved into the texture above.
    unsigned m_msFbo = 0, m_msColor = 0, m_msDepth = 0;
    int m_width = 0, m_height = 0, m_samples = 0, m_askedSamples = 0;
    bool m_multisample = false;

    // This frame.
    unsigned m_final = 0;
    int m_finalWidth = 0, m_finalHeight = 0, m_sceneWidth = 0, m_sceneHeight = 0;
    bool m_direct = true;       // the scene went straight into the final framebuffer
    bool m_resolveOnly = false; // MSAA at full size without FXAA: resolving is all there is to do
    RenderQuality::EdgeSmoothing m_smooth = RenderQuality::EdgeSmoothing::None;
};

} // namespace zorbel
