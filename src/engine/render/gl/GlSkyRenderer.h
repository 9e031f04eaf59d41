#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlProgram.h"

namespace zorbel {

/// The GL backend's sky: a gradient from the horizon (the fog's colour, so the far road melts into it) up
/// to the sky's top colour, and a soft sun disc where the light comes from. Drawn after the solid surfaces
/// on the far plane, so only the pixels nothing covers are shaded. The colours are worked out on the CPU
/// for a grid of screen points (a rolled camera tilts the horizon with it), the pixels only interpolate.
/// Needs a current context for every call.
class GlSkyRenderer {
public:
    GlSkyRenderer() = default;
    GlSkyRenderer(const GlSkyRenderer&) = delete;
    GlSkyRenderer& operator=(const GlSkyRenderer&) = delete;

    /// Builds the program and buffers; false (logged) when the shaders fail.
    bool Init(bool es);
    /// Draws the view's sky when the frame's settings ask for one; returns the draw calls made.
    int Draw(const RenderFrame& frame, const RenderFrame::View& view);
    void Release();

    /// The sky's colour seen along `direction` (normalised) with `settings`.
    static Color SkyColor(const RenderSettings::Values& settings, const Vector3& direction);

    struct Vertex {
        float x, y;
        float r, g, b, a;
    };

private:
    void Upload(const std::vector<Vertex>& vertices);

    GlProgram m_program;
    unsigned m_vao = 0, m_vbo = 0, m_ebo = 0;
    int m_gridIndices = 0;
    std::vector<Vertex> m_vertices;
};

} // namespace zorbel
